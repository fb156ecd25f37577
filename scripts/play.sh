#!/usr/bin/env bash
# Builds Velmora and starts it on the shipped story. Extra arguments go to
# `velmora play` (for example --data DIR or --tty). The build's progress is
# kept quiet; when it fails, its output is shown.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$root/build}"
if ! output="$(bash "$root/scripts/build.sh" --target velmora 2>&1)"; then
  printf '%s\n' "$output" >&2
  echo "play.sh: the build failed (its output is above)" >&2
  exit 1
fi
exec "$build/apps/velmora" play --content "$root/content" "$@"
