#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
#
#   setup.sh           what building and running Quenzari and Borvexan needs
#   setup.sh --tests   that, and what the tests, the benchmarks and the tools need
#
# As root it installs them with apt-get; otherwise through sudo when there is one. With neither it
# names the missing packages and the command that installs them, and fails.
set -euo pipefail

# Building and running the two programs.
build_packages=(
  build-essential
  cmake
  ninja-build
  pkg-config
  libsdl2-dev
  libfreetype-dev
  libpng-dev
  libjpeg-dev
  libstb-dev
  libogg-dev
  libvorbis-dev
  libwxgtk3.2-dev
  libicu-dev
  fonts-dejavu-core
  fonts-liberation2
  xdg-utils
  xdg-user-dirs
)

# The tests, the benchmarks and the tools (tools/make_resources.sh included).
test_packages=(
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libhyphen-dev
  hyphen-fr
  clang-14
  clang-format-14
  libclang-rt-14-dev
  xvfb
  xauth
  libgl1-mesa-dri
  xdotool
  x11-utils
  xclip
  imagemagick
  openbox
  desktop-file-utils
  appstream
  vorbis-tools
  sox
  espeak-ng
  librsvg2-bin
  bc
  wfrench
)

wanted=("${build_packages[@]}")
case "${1:-}" in
  "") ;;
  --tests) wanted+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

# One query for all of them: it is what the run command waits for on every start. A package
# that dpkg does not know, or knows as removed, is missing.
declare -A installed=()
while read -r name state; do
  if [ "$state" = installed ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for p in "${wanted[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    as_root=(sudo)
  else
    echo "These Debian packages are missing: ${missing[*]}"
    echo "Install them as root (for instance after 'su -'), then run this again:"
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    exit 1
  fi
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
