#!/usr/bin/env bash
# Configures and builds.
#
#   build.sh [--programs] [DIR [CMAKE OPTIONS...]]
#
# DIR is build/ unless given. --programs builds only Quenzari and Borvexan (with what they link
# and the resource folders beside them); otherwise everything the configuration holds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=()
if [ "${1:-}" = --programs ]; then
  targets=(--target Quenzari Borvexan)
  shift
fi
dir=${1:-$root/build}
shift || true
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
