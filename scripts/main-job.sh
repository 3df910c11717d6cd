#!/usr/bin/env bash
# The main job against the simulated printer: start it, receive its configuration, send a
# changed value, receive the configuration again and show the value came back.
#   scripts/main-job.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
sim=$build/tools/printer-sim/corvane-printer-sim
cli=$build/src/cli/corvane-cli
model=10
work=$(mktemp -d)

"$sim" --model "$model" --port 0 >"$work/port" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.05; done
port=$(head -n 1 "$work/port")
target=127.0.0.1:$port
echo "Simulated printer: model $model ($("$cli" models | sed -n "$((model + 1))s/^[0-9]*\t//p")) on $target"

show() {  # the item lines of a listing or settings file that match $1
  tr -d '\r' <"$2" | grep -a "^$1"$'\t' | sed 's/\t:\t/ = /; s/\t/ /g; s/^/    /'
}

has_command() { "$cli" --help | grep -q "^  $1 "; }

if has_command receive && has_command send; then
  echo "1. corvane-cli receive --scope all --net $target -o received.prn"
  "$cli" receive --model "$model" --yes --scope all --net "$target" -o "$work/received.prn"
  show 'PRINT DARKNESS\|HOST NAME' "$work/received.prn"
  echo "2. corvane-cli send changed.prn --net $target   (PRINT DARKNESS 15, HOST NAME line-7)"
  sed $'s/^PRINT DARKNESS\t:\t[^\r]*/PRINT DARKNESS\t:\t15/; s/^HOST NAME\t:\t[^\r]*/HOST NAME\t:\tline-7/' \
    "$work/received.prn" >"$work/changed.prn"
  "$cli" send "$work/changed.prn" --model "$model" --yes --net "$target"
  echo "3. corvane-cli receive --scope all --net $target -o again.prn"
  "$cli" receive --model "$model" --yes --scope all --net "$target" -o "$work/again.prn"
  show 'PRINT DARKNESS\|HOST NAME' "$work/again.prn"
else
  # Without the receive and send commands, the same bytes by hand.
  exchange() {  # sends the frame of $1; with $2 = answer, prints the answer up to its end line
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf '~!!\r\n\x02\x1b~A\r\n%b' "$1" >&3
    if [ "${2:-}" = answer ]; then
      while IFS= read -r -t 3 line <&3; do
        printf '%s\n' "$line"
        [ "$line" = $'END\r' ] && break
      done
    fi
    exec 3<&-
  }
  echo "(corvane-cli has no receive/send yet: raw frames over TCP)"
  echo "1. receive: SEND CONFIG ALL"
  exchange 'SEND CONFIG\t:\tALL\r\nEND\r\n' answer >"$work/received.txt"
  show 'PRINT DARKNESS\|HOST NAME' "$work/received.txt"
  echo "2. send: PRINT DARKNESS 15, HOST NAME line-7"
  exchange 'PRINT DARKNESS\t:\t15\r\nHOST NAME\t:\tline-7\r\nEND\r\n'
  echo "3. receive again"
  exchange 'SEND CONFIG\t:\tALL\r\nEND\r\n' answer >"$work/again.txt"
  show 'PRINT DARKNESS\|HOST NAME' "$work/again.txt"
fi
