#!/usr/bin/env bash
# Runs game_window_frame_test on a 1024 x 600 X server of its own: first with no window manager,
# then under openbox, each in a fresh process (the frame is asked once per run).
#
#   game_window_frame_wm.sh TEST_BINARY
#
# Exits 77 (skipped) when openbox, xvfb-run, xwininfo or xprop is missing.
set -euo pipefail

test_bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

if [ -z "${GAME_WINDOW_FRAME_INNER:-}" ]; then
  for tool in openbox xvfb-run xwininfo xprop; do command -v "$tool" >/dev/null || exit 77; done
  export GAME_WINDOW_FRAME_INNER=1
  exec xvfb-run -a -s "-screen 0 1024x600x24 -noreset" "$0" "$@"
fi

x_session_name=game-window-frame
. "$(dirname "$0")/../../scripts/x-session.sh"
export HOME=$work GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1

echo "--- no window manager"
timeout -s KILL 60 "$test_bin"

start_openbox

echo "--- openbox"
timeout -s KILL 60 "$test_bin"
