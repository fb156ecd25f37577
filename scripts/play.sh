#!/usr/bin/env bash
# Builds Velmora and starts it on the shipped story. Extra arguments go to
# `velmora play` (for example --data DIR or --tty).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" --target velmora >/dev/null
exec "$build/apps/velmora" play --content "$root/content" "$@"
