#!/usr/bin/env bash
# Configures and builds into a build folder: scripts/build.sh [BUILD_DIR] [extra cmake args...]
# The default flags (-O0, assertions on, no debug info) keep a cold build short on a
# small machine: -O1 took twice the CPU time for the libraries' sources and bought the tests no
# measurable time. The sanitizer passes add line tables for their reports.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
shift || true
# Let ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
# CI builds the project's own code with warnings as errors.
werror=()
if [ "${CI:-}" = true ]; then
  werror=(-DVESTO_WERROR=ON)
fi
# clang unless the caller names a compiler (CXX, or -DCMAKE_CXX_COMPILER among the arguments):
# with its precompiled headers it builds this tree in about half the CPU time GCC takes
# (1130 s against 1930 s, cold, on the machine described in the README). Full paths, as
# CMake keeps them, so that a second run does not take them for a change of compiler.
compiler=()
if [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then
  compiler=(-DCMAKE_C_COMPILER="$(command -v clang)" -DCMAKE_CXX_COMPILER="$(command -v clang++)")
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 "${compiler[@]}" "${werror[@]}" \
  "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
