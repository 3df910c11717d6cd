#!/usr/bin/env bash
# The main job against the simulated printer. With a display (DISPLAY or WAYLAND_DISPLAY), it
# opens the window on that printer, model and TCP target preselected, until the window is
# closed. Without one it runs the headless demo: receive the configuration, send a changed
# value, receive the configuration again and show the value came back. Every command is
# printed exactly as it runs ("$ ..."); the files stay in BUILD_DIR/main-job/.
#   scripts/main-job.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
sim=$build/tools/printer-sim/corvane-printer-sim
cli=$build/src/cli/corvane-cli
model=10
work=$build/main-job
mkdir -p "$work"
rm -f "$work"/*.prn "$work/port"

run() {  # prints the command as a shell would take it, then runs it
  printf '$'
  printf ' %q' "$@"
  printf '\n'
  "$@"
}

printf '$ %q --model %q --port 0 &\n' "$sim" "$model"
"$sim" --model "$model" --port 0 >"$work/port" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null || true; rm -f "$work/port"' EXIT
for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(head -n 1 "$work/port")
target=127.0.0.1:$port
echo "Simulated printer: model $model ($("$cli" models | sed -n "$((model + 1))s/^[0-9]*\t//p")) on $target"

window=$build/src/gui/corvane
if [ -x "$window" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  echo "The window on the simulated printer; closing it stops the printer:"
  status=0
  run "$window" --model "$model" --net "$target" || status=$?
  # 0 and 2 are the Exit button and the close box; 10 means a copy of the window already runs.
  [ "$status" -ne 10 ] || echo "Another copy of corvane is already running."
  exit 0
fi

show() {  # the item lines of a listing or settings file that match $1
  tr -d '\r' <"$2" | grep -a "^$1"$'\t' | sed 's/\t:\t/ = /; s/\t/ /g; s/^/    /'
}

echo "1. Receive the whole configuration into a settings file:"
run "$cli" receive --scope all --model "$model" --yes --net "$target" -o "$work/received.prn"
show 'PRINT DARKNESS\|HOST NAME' "$work/received.prn"
echo "2. Send a copy with PRINT DARKNESS 15 and HOST NAME line-7 ($work/changed.prn), Advanced items too:"
sed $'s/^PRINT DARKNESS\t:\t[^\r]*/PRINT DARKNESS\t:\t15/; s/^HOST NAME\t:\t[^\r]*/HOST NAME\t:\tline-7/' \
  "$work/received.prn" >"$work/changed.prn"
run "$cli" send "$work/changed.prn" --advanced --model "$model" --yes --net "$target"
echo "3. Receive it again:"
run "$cli" receive --scope all --model "$model" --yes --net "$target" -o "$work/again.prn"
show 'PRINT DARKNESS\|HOST NAME' "$work/again.prn"
if [ -x "$window" ]; then
  echo "No display here: on a desktop this script opens the window on the simulated printer,"
  echo "as $window --model $model --net 127.0.0.1:PORT with corvane-printer-sim --port PORT."
fi
