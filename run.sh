#!/usr/bin/env bash
# Installs what is needed, builds, and runs the main job against the simulated printer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh build
scripts/main-job.sh build
