#!/usr/bin/env bash
# Renders the real Standard (top and bottom), Advanced and Information pages offscreen, in the
# English and the Japanese interface, into docs/page-*.png, the pictures README shows.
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
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
QT_QPA_PLATFORM=offscreen "$build/tools/page-screenshots/corvane-page-screenshots" docs
