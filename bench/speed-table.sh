#!/usr/bin/env bash
# Prints the speed table of corvane-cli on this machine: each figure beside its baseline,
# measured in the same run, as medians with min-max over several runs. Whole processes are
# timed. Figures only: it passes or fails nothing, and the test command does not run it.
#
#   bench/speed-table.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
#
# Needs nc (netcat-openbsd) for the send baseline and a C compiler for the small helpers. The
# fleet rows start SLOW_FLEET (default 1000) simulated printers that answer after 300 ms, one
# process each (about 4 MB apiece).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}
cli=$build/src/cli/corvane-cli
sim=$build/tools/printer-sim/corvane-printer-sim
bench_listing=$build/bench/bench_listing
model=10
fleet=100
jobs=8
settings=$here/../tests/data/listings/lp500-all.prn
# The whole file, less the one item model 10 does not offer.
send=(send --model "$model" --advanced --skip-unavailable --yes)
receive=(receive --model "$model" --yes --scope all)

# shellcheck source=../scripts/simulators.sh
. "$here/../scripts/simulators.sh"

for helper in timeit empty receive_client fleet_client; do
  cc -O2 -o "$work/$helper" "$here/speed/$helper.c" -lpthread
done
timeit=$work/timeit

# Column $2 (default 1) of timeit's lines, sorted.
sorted_column() { awk -v c="${2:-1}" '{ print $c }' "$1" | sort -g; }
median_of() {
  sorted_column "$1" "${2:-1}" | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# "median (min-max)" in ms; runs that did not exit 0 are named.
summary_ms() {
  local failed
  failed=$(awk '$3 != 0' "$1" | wc -l)
  sorted_column "$1" | awk -v failed="$failed" '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.2f (%.2f-%.2f)", m, v[1], v[NR]; if (failed > 0) printf " [%d failed]", failed }'
}
ratio() { awk -v a="$(median_of "$1" 1)" -v b="$(median_of "$2" 1)" 'BEGIN { printf "%.2fx", a / b }'; }
difference() { awk -v a="$(median_of "$1" 1)" -v b="$(median_of "$2" 1)" 'BEGIN { printf "%+.2f ms", a - b }'; }
row() { printf '| %s | %s | %s | %s | %s |\n' "$@"; }

echo "Speed of corvane-cli on $(nproc) cores, $(uname -r); $runs runs each, medians (min-max)."
echo
row "what" "corvane" "baseline" "ratio" "goal"
row "---" "---" "---" "---" "---"

# 1. Send a settings file over TCP, against nc sending the very bytes corvane sent.
start_sim port --port 0 --record "$work/sent.bin"
"$cli" "${send[@]}" --net "127.0.0.1:$port" "$settings" >/dev/null
cp "$work/sent.bin" "$work/frame.bin"
"$timeit" "$runs" -- "$cli" "${send[@]}" --net "127.0.0.1:$port" "$settings" >"$work/t.send"
"$timeit" "$runs" --stdin "$work/frame.bin" -- nc -N 127.0.0.1 "$port" >"$work/t.nc"
row "\`send FILE --net\` (loopback)" "$(summary_ms "$work/t.send")" "nc -N $(summary_ms "$work/t.nc")" \
  "$(ratio "$work/t.send" "$work/t.nc")" "<= 1.3x"

# 2. Receive everything over TCP from a printer that answers at once, against a C client that
# sends the request corvane sent and reads to the end line.
start_sim port --port 0 --record "$work/request.bin"
"$cli" "${receive[@]}" --net "127.0.0.1:$port" -o /dev/null >/dev/null
cp "$work/request.bin" "$work/request.once"
"$timeit" "$runs" -- "$cli" "${receive[@]}" --net "127.0.0.1:$port" -o /dev/null >"$work/t.receive"
"$timeit" "$runs" -- "$work/receive_client" 127.0.0.1 "$port" "$work/request.once" >"$work/t.client"
row "\`receive --scope all --net\`" "$(summary_ms "$work/t.receive")" "C client $(summary_ms "$work/t.client")" \
  "$(difference "$work/t.receive" "$work/t.client")" "<= +1.5 ms"

# 3. Receive everything over a pseudo-terminal paced at 115200 baud, against the time the
# answer's bytes need on such a line (10 bits a byte).
answer_bytes=$("$work/receive_client" 127.0.0.1 "$port" "$work/request.once")
line_ms=$(awk -v b="$answer_bytes" 'BEGIN { printf "%.2f", b * 10 * 1000 / 115200 }')
start_sim pty --pty --baud 115200
"$timeit" "$runs" -- "$cli" "${receive[@]}" --serial "$pty" --com-set "115200 8 1 N N" \
  -o /dev/null >"$work/t.serial"
row "\`receive --scope all --serial\` at 115200 baud (paced pty)" "$(summary_ms "$work/t.serial")" \
  "line time of $answer_bytes bytes $line_ms ms" \
  "$(awk -v a="$(median_of "$work/t.serial" 1)" -v b="$line_ms" 'BEGIN { printf "%+.2f ms", a - b }')" "<= +3 ms"

# 4. Start-up: a command that needs no printer and no file, against an empty C program; peak
# resident memory beside the time.
"$timeit" "$runs" -- "$cli" models >"$work/t.models"
"$timeit" "$runs" -- "$work/empty" >"$work/t.empty"
memory() { awk -v k="$(median_of "$1" 2)" 'BEGIN { printf "%.1f MB", k / 1024 }'; }
row "\`corvane-cli models\`" "$(summary_ms "$work/t.models"), $(memory "$work/t.models")" \
  "empty C program $(summary_ms "$work/t.empty"), $(memory "$work/t.empty")" \
  "$(ratio "$work/t.models" "$work/t.empty"), memory $(awk -v a="$(median_of "$work/t.models" 2)" -v b="$(median_of "$work/t.empty" 2)" 'BEGIN { printf "%.1fx", a / b }')" \
  "<= 2x"

# 5. The parser on a complete ALL listing, in-process (bench_listing), one figure a repetition.
listing_bytes=$(wc -c <"$here/../tests/data/listings/lp500-all.prn")
"$bench_listing" --benchmark_filter='^BM_ParseAllListing$' --benchmark_repetitions="$runs" \
  --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 == "\"BM_ParseAllListing\"" { print $3 / 1000, 0, 0 }' >"$work/t.parse"
row "parse of a complete ALL listing (bench_listing)" \
  "$(summary_ms "$work/t.parse" | sed 's/ (/ µs (/'), $(awk -v t="$(median_of "$work/t.parse" 1)" -v b="$listing_bytes" 'BEGIN { printf "%.1f ns/byte", t * 1000 / b }')" \
  "-" "-" "<= 10 µs"

# 6. One settings file to $fleet printers, $jobs at a time, against the same send to one.
: >"$work/targets"
for _ in $(seq "$fleet"); do
  start_sim port --port 0
  echo "127.0.0.1:$port" >>"$work/targets"
done
first=$(head -n 1 "$work/targets")
"$timeit" "$runs" -- "$cli" "${send[@]}" --net "$first" "$settings" >"$work/t.one"
"$timeit" "$runs" -- "$cli" "${send[@]}" --targets "$work/targets" --jobs "$jobs" "$settings" >"$work/t.fleet"
row "\`send\` to $fleet printers (\`--jobs $jobs\`)" "$(summary_ms "$work/t.fleet")" "one printer $(summary_ms "$work/t.one")" \
  "$(ratio "$work/t.fleet" "$work/t.one")" "<= 1.3x"

# 7-8. A backup of slow printers (each answers after 300 ms) with the default options, against
# one of them alone: the floor a fleet can reach.
slow_fleet=${SLOW_FLEET:-1000}
: >"$work/slow"
for _ in $(seq "$slow_fleet"); do
  start_sim port --port 0 --delay 300
  echo "127.0.0.1:$port" >>"$work/slow"
done
head -n 200 "$work/slow" >"$work/slow200"
mkdir -p "$work/backup200" "$work/backup"
"$timeit" "$runs" -- "$cli" "${receive[@]}" --net "$(head -n 1 "$work/slow")" -o "$work/alone.prn" >"$work/t.alone"
"$timeit" "$runs" -- "$cli" "${receive[@]}" --targets "$work/slow200" -o "$work/backup200" >"$work/t.slow200"
row "\`receive --scope all -o DIR\` from 200 printers answering after 300 ms" "$(summary_ms "$work/t.slow200")" \
  "one of them alone $(summary_ms "$work/t.alone")" "$(ratio "$work/t.slow200" "$work/t.alone")" "<= 1.3x"
"$timeit" "$runs" -- "$cli" "${receive[@]}" --targets "$work/slow" -o "$work/backup" >"$work/t.slow"
row "the same with $slow_fleet printers" "$(summary_ms "$work/t.slow"), max RSS $(memory "$work/t.slow")" \
  "one of them alone $(summary_ms "$work/t.alone")" "$(ratio "$work/t.slow" "$work/t.alone")" "<= 1.5x, max RSS <= 32 MB"
# The runs above find the files of the one before, which unchanged printers leave as they are;
# the first backup of a site makes every file.
: >"$work/t.slowfirst"
for _ in $(seq "$runs"); do
  rm -rf "$work/first"
  "$timeit" 1 -- "$cli" "${receive[@]}" --targets "$work/slow" -o "$work/first" >>"$work/t.slowfirst"
done
row "the same into an empty folder" "$(summary_ms "$work/t.slowfirst")" \
  "one of them alone $(summary_ms "$work/t.alone")" "$(ratio "$work/t.slowfirst" "$work/t.alone")" "<= 1.5x"

# 9-11. send with the default options against a C client doing the same work with 8 threads:
# an echo, a connection, the frame in 1024-byte pieces, every byte acknowledged, a half-close
# and the printer's close. The slow printers answer no send late.
"$timeit" "$runs" -- "$cli" "${send[@]}" --targets "$work/targets" "$settings" >"$work/t.fleet100"
"$timeit" "$runs" -- "$work/fleet_client" 8 "$work/targets" "$work/frame.bin" >"$work/t.client100"
row "\`send\` to $fleet printers" "$(summary_ms "$work/t.fleet100")" "C client, 8 threads $(summary_ms "$work/t.client100")" \
  "$(ratio "$work/t.fleet100" "$work/t.client100")" "<= 1.2x"
"$timeit" "$runs" -- "$cli" "${send[@]}" --targets "$work/slow" "$settings" >"$work/t.fleet1000"
"$timeit" "$runs" -- "$work/fleet_client" 8 "$work/slow" "$work/frame.bin" >"$work/t.client1000"
cpu_summary() { awk '{ print $4, 0, $3 }' "$1" >"$1.cpu"; summary_ms "$1.cpu"; }
cpu_ratio() { awk -v a="$(median_of "$1" 4)" -v b="$(median_of "$2" 4)" 'BEGIN { printf "%.2fx", a / b }'; }
row "\`send\` to $slow_fleet printers, CPU time" "$(cpu_summary "$work/t.fleet1000")" \
  "C client $(cpu_summary "$work/t.client1000")" "$(cpu_ratio "$work/t.fleet1000" "$work/t.client1000")" "<= 1.2x"
row "\`send\` to $slow_fleet printers, max RSS" "$(memory "$work/t.fleet1000")" "C client $(memory "$work/t.client1000")" \
  "$(awk -v a="$(median_of "$work/t.fleet1000" 2)" -v b="$(median_of "$work/t.client1000" 2)" 'BEGIN { printf "%.2fx", a / b }')" \
  "<= 1.5x"

# 12-13. The window, exec to its first paint and the memory by then, against a plain Qt 6
# dialog of 308 widgets that also ends at its first paint (offscreen, both timed from outside;
# bench_startup's child is the real start in an empty application folder).
if [ -x "$build/bench/bench_startup" ] && c++ -O2 -fPIC -std=c++17 -o "$work/dialog308" "$here/speed/dialog308.cpp" \
  $(pkg-config --cflags --libs Qt6Widgets) 2>/dev/null; then
  mkdir -p "$work/window/runtime"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/window/runtime" \
    "$timeit" "$runs" -- "$build/bench/bench_startup" --child 0 "$work/window" >"$work/t.window"
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/window/runtime" "$timeit" "$runs" -- "$work/dialog308" >"$work/t.dialog"
  row "the window, exec to first paint (offscreen)" "$(summary_ms "$work/t.window")" \
    "a Qt 6 dialog of 308 widgets $(summary_ms "$work/t.dialog")" "$(ratio "$work/t.window" "$work/t.dialog")" "<= 1.3x"
  row "the window, max RSS at first paint" "$(memory "$work/t.window")" "the same dialog $(memory "$work/t.dialog")" \
    "$(awk -v a="$(median_of "$work/t.window" 2)" -v b="$(median_of "$work/t.dialog" 2)" 'BEGIN { printf "%.2fx", a / b }')" \
    "<= 1.2x"
fi
