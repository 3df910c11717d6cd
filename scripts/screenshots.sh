#!/usr/bin/env bash
# Renders the real Standard (top and bottom), Advanced and Information pages offscreen, in the
# English and the Japanese interface, into docs/page-*.png, and the main window through a
# session against the simulated printer into docs/window-*.png: the pictures README shows.
#   scripts/screenshots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target corvane-page-screenshots >/dev/null
mkdir -p docs
# Qt wants a private runtime folder; a desktop session has one, a build machine may not.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  own_runtime=1
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
QT_QPA_PLATFORM=offscreen "$build/tools/page-screenshots/corvane-page-screenshots" docs

# The main window itself, played through a session against the simulated printer: each tab,
# the Advanced warning, code 23 with its red label, the COM dialog (docs/window-*.png).
cmake --build "$build" --target corvane-window-screenshots corvane-printer-sim >/dev/null
work=$(mktemp -d)
"$build/tools/printer-sim/corvane-printer-sim" --model 10 --port 0 >"$work/port" &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null; rm -rf "$work"; [ -z "${own_runtime:-}" ] || rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 200); do [ -s "$work/port" ] && break; sleep 0.05; done
target=127.0.0.1:$(head -n 1 "$work/port")
for language in en:C.UTF-8 ja:ja_JP.UTF-8; do
  LC_ALL=${language#*:} QT_QPA_PLATFORM=offscreen \
    "$build/tools/window-screenshots/corvane-window-screenshots" docs "${language%%:*}" "$target"
done
