#!/usr/bin/env bash
# Runs every test: the suite, the package check, the unit tests again under ASan/UBSan, and
# bounded fuzz runs. The last line says what passed, or which step failed.
set -euo pipefail
cd "$(dirname "$0")"
step="installing the build dependencies"
passed=()
trap 'status=$?; [ "$status" -eq 0 ] || echo "test.sh: FAILED while $step (passed before it: ${passed[*]:-nothing})" >&2' EXIT
scripts/install-deps.sh
jobs=$(nproc)

# One style: any file clang-format would change fails the run (scripts/format-check.sh --fix mends it).
step="checking the format"
scripts/format-check.sh
passed+=("format")

step="building"
scripts/build.sh build
step="running the test suite"
ctest --test-dir build --output-on-failure -j "$jobs"
passed+=("$(ctest --test-dir build -N | sed -n 's/^Total Tests: //p') tests")

# The Debian package made from that build tree, checked as a user would meet it.
step="checking the package"
scripts/package-check.sh build
passed+=("package check")

# The unit tests once more with the sanitizers, halting on the first report; the window's
# tests too, as Qt's own code runs clean under them (the option is given, as an older tree
# may have it off in its cache).
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
step="building with the sanitizers"
scripts/build.sh build-asan -DCORVANE_SANITIZE=ON -DCORVANE_BENCH=OFF -DCORVANE_GUI=ON
step="running the tests under ASan/UBSan"
ctest --test-dir build-asan --output-on-failure -j "$jobs"
passed+=("$(ctest --test-dir build-asan -N | sed -n 's/^Total Tests: //p') tests under ASan/UBSan")

step="running the fuzz targets"
scripts/fuzz.sh
passed+=("fuzz runs")

echo "test.sh: all passed: $(IFS=,; echo "${passed[*]}" | sed 's/,/, /g')"
