#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests) and starts it with the
# simulated iPhone. A second start with nothing changed goes straight to the window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${BUILD_DIR:-$root/build}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
# Configure once; later builds re-run CMake by themselves when a CMakeLists changes.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target program
exe="$build/bin/vestofree"
cd "$build/bin"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting the program under Xvfb (virtual screen :99)."
  echo "run: take a look with e.g. 'xwd -root -display :99' or use tools/screenshot."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$exe" "$@"
fi
exec "$exe" "$@"
