#!/usr/bin/env bash
# Checks (default) or applies (--fix) the house layout of .clang-format to every C++ file git
# tracks. CI runs the check; run it with --fix before a commit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format -i
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run -Werror
  echo "format: ${#files[@]} files in the house layout"
fi
