#!/usr/bin/env bash
# Installs what is missing, builds the program optimised (not the tests) and starts it
# with the simulated iPhone. A second start with nothing changed goes straight to the
# window. The terminal shows warnings and errors; VESTO_DEBUG=1 adds the debug lines.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
# Without a runtime folder (a root shell, a container) Qt warns on every start and makes
# its own; give it one it accepts: a folder of ours, mode 0700, kept between starts. Set
# before the build, whose skin painter is a Qt program too.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime="${TMPDIR:-/tmp}/vestofree-runtime-$(id -u)"
  mkdir -p -m 0700 "$runtime" 2>/dev/null || true
  if [ -L "$runtime" ] || [ ! -d "$runtime" ] || [ "$(stat -c %u:%a "$runtime")" != "$(id -u):700" ]; then
    runtime="$(mktemp -d)" # someone else's, or a stray: one of our own for this start
  fi
  export XDG_RUNTIME_DIR="$runtime"
fi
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
  echo "run: no display found; starting the program under Xvfb."
  # xvfb-run -a takes the first free screen number: name the one it took.
  exec xvfb-run -a -s "-screen 0 1280x800x24" sh -c \
    'echo "run: virtual screen $DISPLAY; take a look with e.g. \"xwd -root -display $DISPLAY\" or use tools/screenshot."; exec "$0" "$@"' \
    "$exe" "$@"
fi
exec "$exe" "$@"
