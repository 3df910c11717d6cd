#!/usr/bin/env bash
# How long corvane-cli discover takes over a /24 with 20 printers, with its default options:
# plain and with --identify, as medians with min-max over several runs. Inside a network
# namespace of its own (needs root or unshare's rights): 10.99.0.0/24 on its loopback, the
# simulators on 20 of its addresses. Figures only: it passes or fails nothing.
#
#   bench/discover-subnet.sh [BUILD_DIR] [RUNS]      (defaults: build, 9)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-9}
if [ -z "${CORVANE_BENCH_IN_NAMESPACE:-}" ]; then
  exec env CORVANE_BENCH_IN_NAMESPACE=1 unshare -n "$0" "$build" "$runs"
fi
cli=$build/src/cli/corvane-cli
sim=$build/tools/printer-sim/corvane-printer-sim
ip link set lo up
ip addr add 10.99.0.254/24 dev lo
sims=()
trap 'kill "${sims[@]}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT
for i in $(seq 0 19); do
  "$sim" --host "10.99.0.$((3 + i * 12))" --port 9100 --model $((i % 12)) --serial-number "BENCH$i" >/dev/null &
  sims+=($!)
done
sleep 0.5

measure() {  # measure LABEL ARGS...: median and range of whole runs in milliseconds
  local label=$1 times=()
  shift
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$cli" discover 10.99.0.0/24 "$@" >/dev/null
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v label="$label" '
    { t[NR] = $1 } END { printf "%-40s %6d ms  (%d-%d)\n", label, t[int((NR + 1) / 2)], t[1], t[NR] }'
}

measure "discover /24, 20 printers"
measure "discover /24, 20 printers, --identify" --identify
