#!/usr/bin/env bash
# Runs first_window_wm_test on an X server of its own: first with no window manager, then under
# openbox, each in a fresh process so that its first window is the first of its run.
#
#   first_window_wm.sh TEST_BINARY
#
# Exits 77 (skipped) when openbox, xvfb-run, xwininfo or xprop is missing.
set -euo pipefail

test_bin=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

if [ -z "${FIRST_WINDOW_INNER:-}" ]; then
  for tool in openbox xvfb-run xwininfo xprop; do command -v "$tool" >/dev/null || exit 77; done
  export FIRST_WINDOW_INNER=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi

x_session_name=first-window
. "$(dirname "$0")/../../scripts/x-session.sh"
export HOME=$work GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1

echo "--- no window manager"
timeout -s KILL 60 "$test_bin"

start_openbox

echo "--- openbox"
timeout -s KILL 60 "$test_bin"
