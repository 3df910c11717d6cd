#!/usr/bin/env bash
# Runs every test: the suite, the package check, the unit tests again under ASan/UBSan, and
# bounded fuzz runs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

# One style: any file clang-format would change fails the run (scripts/format-check.sh --fix mends it).
scripts/format-check.sh

scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

# The Debian package made from that build tree, checked as a user would meet it.
scripts/package-check.sh build

# The unit tests once more with the sanitizers, halting on the first report; the window's
# tests too, as Qt's own code runs clean under them (the option is given, as an older tree
# may have it off in its cache).
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
scripts/build.sh build-asan -DCORVANE_SANITIZE=ON -DCORVANE_BENCH=OFF -DCORVANE_GUI=ON
ctest --test-dir build-asan --output-on-failure -j "$jobs"

scripts/fuzz.sh
