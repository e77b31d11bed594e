#!/usr/bin/env bash
# Configures and builds.
#
#   build.sh [--programs] [DIR [CMAKE OPTIONS...]]
#
# DIR is build/ unless given. --programs builds only Quenzari and Borvexan (with what they link
# and the resource folders beside them); otherwise everything the configuration holds.
#
# DIR is configured only when it is not yet, or when an option asks for what its cache does not
# hold: configuring takes seconds even when nothing changed, and the build configures again by
# itself when a CMakeLists.txt did.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=()
if [ "${1:-}" = --programs ]; then
  targets=(--target programs)
  shift
fi
dir=${1:-$root/build}
shift || true
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")

# Whether DIR was configured and generated from this source folder with every -DNAME=VALUE of
# the options (the last one of a name counts); any other kind of option configures again. A
# build system generated before the target asked for existed is generated again too: the build
# would stop on the unknown target before it could notice the changed CMakeLists.txt.
configured() {
  local cache=$dir/CMakeCache.txt generated=$dir/CMakeFiles/TargetDirectories.txt
  [ -f "$cache" ] && [ -f "$generated" ] || return 1
  [ ${#targets[@]} -eq 0 ] || grep -q "/CMakeFiles/${targets[1]}\.dir\$" "$generated" || return 1
  local -A want=() have=()
  local option line name
  for option in "${options[@]}"; do
    [[ $option =~ ^-D([^:=]+)(:[A-Za-z]+)?=(.*)$ ]] || return 1
    want[${BASH_REMATCH[1]}]=${BASH_REMATCH[3]}
  done
  while IFS= read -r line; do
    [[ $line =~ ^([^#/:=][^:=]*):[A-Z]+=(.*)$ ]] && have[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
  done <"$cache"
  [ "${have[CMAKE_HOME_DIRECTORY]:-}" = "$root" ] || return 1
  for name in "${!want[@]}"; do
    [ -n "${have[$name]+set}" ] && [ "${have[$name]}" = "${want[$name]}" ] || return 1
  done
}

# A new build folder gets Ninja: with nothing to do it takes a tenth of Make's half second. A
# folder keeps the generator it was made with; CMAKE_GENERATOR in the environment wins.
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && [ -z "${CMAKE_GENERATOR:-}" ] &&
  command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
if ! configured; then
  cmake -S "$root" -B "$dir" "${generator[@]}" "${options[@]}"
fi
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
