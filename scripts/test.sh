#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" "$build"
echo "test: built in $(awk -v s="$SECONDS" 'BEGIN { printf "%.1f", s / 60 }') min"
cd "$build"
# The run's times, for .ci/run's list of the slowest tests.
ctest --output-on-failure -j "$(nproc)" --timeout 600 --output-junit Testing/junit.xml
