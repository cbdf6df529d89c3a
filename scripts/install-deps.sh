#!/usr/bin/env bash
# Installs what the build needs on Debian 12.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libsdl2-dev libgif-dev libadplug-dev libpng-dev zlib1g-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev console-setup-linux espeak-ng
          xvfb x11-apps clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
