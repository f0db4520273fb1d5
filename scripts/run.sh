#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the simulated iPhone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" "$build"
exe="$build/bin/vestofree"
cd "$build/bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting the program under Xvfb (virtual screen :99)."
  echo "run: take a look with e.g. 'xwd -root -display :99' or use tools/screenshot."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$exe" "$@"
fi
exec "$exe" "$@"
