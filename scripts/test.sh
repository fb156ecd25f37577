#!/usr/bin/env bash
# Builds Velmora with its tests and runs every suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$root/build}"
bash "$root/scripts/setup.sh" --tests
bash "$root/scripts/build.sh"
jobs="${VELMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cd "$build"
ctest --output-on-failure --parallel "$jobs" "$@"
