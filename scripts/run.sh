#!/usr/bin/env bash
# Installs what is missing, builds the program optimised (not the tests) and starts it
# with the simulated iPhone. A second start with nothing changed goes straight to the
# window. The terminal shows warnings and errors; VESTO_DEBUG=1 adds the debug lines.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
# An optimised build of its own (the tests' build/ is Debug at -O1, with assertions).
build="${BUILD_DIR:-$root/build-run}"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
# Configure once; later builds re-run CMake by themselves when a CMakeLists changes.
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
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
