#!/usr/bin/env bash
# Configures and builds Velmora into build/ (or $VELMORA_BUILD_DIR).
# Warnings are errors when CI is set, and CI builds without debug information
# (it only runs the tests; a third of the build time goes to writing it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="${VELMORA_BUILD_DIR:-$root/build}"
werror=OFF
flags=()
if [ -n "${CI:-}" ]; then
  werror=ON
  flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2)
fi
jobs="${VELMORA_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S "$root" -B "$build" -G Ninja -DVELMORA_WERROR="$werror" "${flags[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs" "$@"
