#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing QZVIEW need.
# Runs as root or through sudo; installs only what is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libpng-dev zlib1g-dev
          libfreetype-dev fonts-pc libsdl2-dev googletest libgtest-dev
          libgmock-dev libbenchmark-dev libx11-dev xvfb xdotool imagemagick nec2c
          libcairo2-dev fonts-dejavu-core poppler-utils librsvg2-bin)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
