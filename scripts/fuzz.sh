#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time; any finding fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=${CORVANE_FUZZ_SECONDS:-30}
CC=clang-14 CXX=clang++-14 "$root/scripts/build.sh" "$root/build-fuzz" -DCORVANE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
shopt -s nullglob
seeds=()
[ -d "$root/tests/data/fuzz-seeds" ] && seeds=("$root/tests/data/fuzz-seeds")
for target in "$root"/build-fuzz/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -artifact_prefix="$root/build-fuzz/$name-" "$corpus" ${seeds[@]+"${seeds[@]}"} 2>"$root/build-fuzz/$name.log" \
    || { tail -50 "$root/build-fuzz/$name.log"; exit 1; }
done
