#!/usr/bin/env bash
# Installs the Debian packages Velmora builds and runs with. Safe to run again:
# it only calls apt-get when a package is missing, and prints nothing otherwise.
# With --tests it also installs what only the tests use: a virtual X server
# and a pointer driver for the window's test.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libpugixml-dev libfribidi-dev libcurl4-openssl-dev libsqlite3-dev
  libhowardhinnant-date-dev libpng-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libncurses-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-noto-core tzdata ca-certificates
)

if [ "${1:-}" = "--tests" ]; then packages+=(xvfb xauth xdotool); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
