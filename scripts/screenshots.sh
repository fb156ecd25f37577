#!/usr/bin/env bash
# Remakes the screenshots under docs/ (shown in the README) with the headless
# runner's shot, on a fresh data folder. Run it after changing a screen.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VELMORA_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh" --target velmora >/dev/null
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
cd "$root"
for script in scripts/screenshots/*.script; do
  "$build/apps/velmora" script "$script" --start Gameplay --content "$root/content" \
    --data "$data/$(basename "$script" .script)" --size 540x960 >/dev/null
done
echo "screenshots: docs/ remade"
