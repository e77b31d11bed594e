#!/usr/bin/env bash
# Makes the screenshots of this folder with the replay tool, in the deterministic mode, so that
# they come out the same on every machine. Each PROGRAM-NAME.replay here (PROGRAM is quenzari or
# borvexan) is one run; its "shot AT FILE.png" lines name the pictures, relative to OUT_DIR.
#
#   docs/screenshots/make.sh [BUILD_DIR [OUT_DIR]]
#
# BUILD_DIR is build/ unless given (the replay tool is built with the tests); OUT_DIR is this
# folder unless given.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
out=${2:-$here}
replay=$build/bin/replay
[ -x "$replay" ] || { echo "no $replay: build with the tests first (scripts/test.sh)" >&2; exit 1; }
mkdir -p "$out"
shopt -s nullglob
for script in "$here"/*.replay; do
  name=$(basename "$script" .replay)
  program=${name%%-*}
  (cd "$out" && "$replay" "$program" "$script" >/dev/null)
  for shot in $(sed -n 's/^shot [0-9]* \(.*\)$/\1/p' "$script"); do
    [ -f "$out/$shot" ] || { echo "$name.replay made no $shot" >&2; exit 1; }
    echo "$out/$shot"
  done
done
