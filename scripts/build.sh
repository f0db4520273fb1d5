#!/usr/bin/env bash
# Configures and builds into a build folder: scripts/build.sh [BUILD_DIR] [extra cmake args...]
# The default flags (-O1, assertions on, no debug info) keep a cold build short on a
# small machine; the sanitizer passes add line tables for their reports.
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
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 "${werror[@]}" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
