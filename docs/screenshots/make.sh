#!/usr/bin/env bash
# Makes the screenshots of this folder. Each PROGRAM-NAME.replay here (PROGRAM is quenzari or
# borvexan) is one run of the replay tool, in the deterministic mode, so that its pictures come out
# the same on every machine; its "shot AT FILE.png" lines name them, relative to OUT_DIR. The
# results window is a native window, which the replay tool does not draw: resultats.sh takes it
# from the real game on an X server of its own (skipped, with a note, without xvfb-run, openbox,
# xdotool or ImageMagick's import).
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
status=0
bash "$here/resultats.sh" "$build" "$out" || status=$?
[ "$status" -eq 0 ] || [ "$status" -eq 77 ] || exit "$status"
