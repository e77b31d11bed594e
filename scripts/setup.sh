#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running both programs need.
# Idempotent: asks apt only for what is missing, and updates the package lists only then.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libfreetype-dev libpng-dev libjpeg-dev libstb-dev libogg-dev libvorbis-dev
  libwxgtk3.2-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev libhyphen-dev hyphen-fr clang-14 libclang-rt-14-dev
  xvfb xauth libgl1-mesa-dri xdotool x11-utils imagemagick openbox
  vorbis-tools sox espeak-ng librsvg2-bin
  fonts-liberation2 fonts-dejavu-core wfrench xdg-utils bc xclip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
