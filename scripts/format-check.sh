#!/usr/bin/env bash
# Fails when any C++ file differs from what clang-format makes of it (.clang-format).
#   scripts/format-check.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."
folders=(src tests tools bench fuzz)
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(for folder in "${folders[@]}"; do
    git ls-files -co --exclude-standard "$folder/*.cpp" "$folder/*.h"
  done)
else
  # An unpacked source tarball: every C++ file of those folders.
  mapfile -t files < <(find "${folders[@]}" -name '*.cpp' -o -name '*.h' | sort)
fi
[ "${#files[@]}" -gt 0 ] || { echo "format-check: no C++ files found" >&2; exit 1; }
if [ "${1:-}" = "--fix" ]; then
  clang-format-14 -i "${files[@]}"
else
  clang-format-14 --dry-run -Werror "${files[@]}"
fi
