#!/usr/bin/env bash
# The real programs on an X server of their own with a window manager (openbox), driven with
# xdotool: the program picker cancelled; the size picker opened, closed with its close box,
# resized and confirmed, opened again at the confirmed size; the save; then the hand-over both
# ways (the editor starts the game, the game's editor icon starts the editor, Escape in the
# editor starts the game again).
#
#   size_picker_xvfb.sh BIN_DIR SCREENSHOT.png
#
# Exits 77 (skipped) when openbox or xvfb-run is missing.
set -euo pipefail

bin=$(cd "$1" && pwd)
shot=$2

if [ -z "${SIZE_PICKER_INNER:-}" ]; then
  command -v openbox >/dev/null && command -v xvfb-run >/dev/null || exit 77
  export SIZE_PICKER_INNER=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi

x_session_name=size-picker
. "$(dirname "$0")/../../scripts/x-session.sh"

export HOME=$work XDG_CONFIG_HOME=$work/.config GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
mkdir -p "$HOME/Documents/Quenzari"
prefs=$HOME/Documents/Quenzari/preferences.txt

stage="start"
fail() {
  echo "FAIL ($stage): $*" >&2
  [ -s "$work/editor.log" ] && sed 's/^/editor: /' "$work/editor.log" >&2
  for w in $(xdotool search --name . 2>/dev/null); do echo "window: $(xdotool getwindowname "$w") $(xwininfo -id "$w" | grep -E "Map State|geometry")"; done >&2
  exit 1
}

# The outer size of a window as the window manager draws it: its client area plus the frame
# extents (borders and title bar) that the window manager publishes.
outer_size() {
  local w h extents l r t b
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  read -r l r t b <<<"$extents"
  echo "$((WIDTH + l + r)) $((HEIGHT + t + b))"
}

client_size() {
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
  echo "$WIDTH $HEIGHT"
}

floor8() { echo $(( $1 >= 0 ? $1 / 8 * 8 : -((-$1 + 7) / 8 * 8) )); }

start_openbox

"$bin/Borvexan" >"$work/editor.log" 2>&1 &
editor_pid=$!
started+=("$editor_pid")
editor=$(wait_window '^Borvexan$')
sleep 0.5

# A click that reaches the window before the window manager has placed it is lost: click again.
open_picker() {
  for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$editor" 400 50 click 1
    wait_window '^Réglez la fenêtre' 30 && return 0
  done
  fail "no size picker"
}

stage="program picker"
# The program picker first, cancelled: the size picker must still open after a file dialog.
for _ in 1 2 3 4 5; do
  xdotool mousemove --window "$editor" 200 330 click 1
  dialog=$(wait_window '^Sélectionner un programme$' 30) && break
done
[ -n "$dialog" ] || fail "no program picker"
sleep 0.5
xdotool windowactivate --sync "$dialog" key Escape
wait_gone '^Sélectionner un programme$'
# The editor shows its whole screen again, not the picture the dialog left over it: spots of its
# background colour all over the window.
pixel() { convert "$1" -format '%[pixel:p{'"$2"'}]' info: | sed 's/srgba\?(\([0-9,]*\)).*/\1/'; }
drawn=0
for _ in $(seq 30); do
  sleep 0.1
  import -window "$editor" "$work/after_dialog.png" 2>/dev/null || continue
  drawn=1
  for spot in 30,100 100,440 300,375 450,440 500,305 560,30 560,160; do
    [ "$(pixel "$work/after_dialog.png" "$spot")" = "80,60,80" ] || drawn=0
  done
  [ $drawn = 0 ] || break
done
[ $drawn = 1 ] || { cp "$work/after_dialog.png" "$shot"; fail "the editor's window is not drawn again after the dialog (see $shot)"; }

stage="size picker"
# First opening: the frame opens at 780 x 540 outside; the close box changes nothing.
picker=$(open_picker)
sleep 0.5
[ "$(outer_size "$picker")" = "780 540" ] || fail "first opening at $(outer_size "$picker"), not 780 540"
# The editor's own class, as its drawing window has, so the desktop groups them.
[ "$(xprop -id "$picker" WM_CLASS)" = "$(xprop -id "$editor" WM_CLASS)" ] ||
  fail "the frame's $(xprop -id "$picker" WM_CLASS) is not the editor's $(xprop -id "$editor" WM_CLASS)"
# It cannot be made smaller than 780 x 530 outside.
xdotool windowsize "$picker" 400 300
sleep 0.5
read -r w h <<<"$(outer_size "$picker")"
[ "$w" -ge 780 ] && [ "$h" -ge 530 ] || fail "frame shrunk to $w x $h"
xdotool windowactivate --sync "$picker" key alt+F4
wait_gone '^Réglez la fenêtre'

# Second opening: still at 780 x 540; resized and confirmed.
picker=$(open_picker)
sleep 0.5
[ "$(outer_size "$picker")" = "780 540" ] || fail "second opening at $(outer_size "$picker"), not 780 540"
xdotool windowsize "$picker" 1001 707
sleep 0.5
read -r ow oh <<<"$(outer_size "$picker")"
# The button: 256 x 128 at (262, 174) of the client area.
xdotool mousemove --window "$picker" 390 238 click 1
wait_gone '^Réglez la fenêtre'

# Third opening: at the confirmed size; confirmed as it is.
picker=$(open_picker)
sleep 0.5
[ "$(outer_size "$picker")" = "$ow $oh" ] || fail "third opening at $(outer_size "$picker"), not $ow $oh"
xdotool mousemove --window "$picker" 390 238 click 1
wait_gone '^Réglez la fenêtre'
sleep 0.5
import -window root "$shot"

stage="save"
# "enregistrer": the file holds the outer size less 12 x 32, lowered to multiples of 8.
xdotool mousemove --window "$editor" 200 410 click 1
for _ in $(seq 100); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end after saving"
width=$(sed -n 2p "$prefs" | tr -d '\r')
height=$(sed -n 4p "$prefs" | tr -d '\r')
[ "$width" = "$(floor8 $((ow - 12)))" ] || fail "saved width $width for a frame $ow wide"
[ "$height" = "$(floor8 $((oh - 32)))" ] || fail "saved height $height for a frame $oh high"
echo "frame $ow x $oh outside gave $width x $height"

# The game started, with a window of the saved size.
game=$(wait_window '^Quenzari$')
started+=("$(xdotool getwindowpid "$game")")
[ "$(client_size "$game")" = "$width $height" ] || fail "game window $(client_size "$game"), not $width $height"

stage="hand-over"
# The game's editor icon hands over to the editor, and Escape there back to the game. The icon
# answers once the game's loading screen is done.
editor=
for _ in $(seq 20); do
  xdotool mousemove --window "$game" 20 20 click 1 2>/dev/null || true
  editor=$(wait_window '^Borvexan$' 10) && break
done
[ -n "$editor" ] || fail "the game's editor icon started no editor"
started+=("$(xdotool getwindowpid "$editor")")
wait_gone '^Quenzari$'
sleep 0.5
xdotool windowactivate --sync "$editor" key Escape
game=$(wait_window '^Quenzari$')
started+=("$(xdotool getwindowpid "$game")")
wait_gone '^Borvexan$'
# The file is as the save left it.
[ "$(sed -n 2p "$prefs" | tr -d '\r')" = "$width" ] || fail "Escape changed the file"
echo "handed over both ways"

stage="scaled desktop"
# On a desktop scaled twice (GDK_SCALE=2) the frame is still measured in the device pixels the
# game's window opens in: it opens at about 780 x 540 of them, and saves the size it covers.
kill "$(xdotool getwindowpid "$game")"
wait_gone '^Quenzari$'
GDK_SCALE=2 "$bin/Borvexan" >"$work/editor.log" 2>&1 &
editor_pid=$!
started+=("$editor_pid")
editor=$(wait_window '^Borvexan$')
sleep 0.5
# wx sizes the frame in logical pixels and counts the window manager's frame in them: a device
# pixel or two may differ, a factor of two may not.
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
picker=$(open_picker)
sleep 0.5
read -r ow oh <<<"$(outer_size "$picker")"
near "$ow" 780 4 && near "$oh" 540 4 || fail "first opening at $ow x $oh device pixels, not 780 x 540"
xdotool windowsize "$picker" 1200 800
sleep 0.5
read -r ow oh <<<"$(outer_size "$picker")"
xdotool mousemove --window "$picker" 390 238 click 1
wait_gone '^Réglez la fenêtre'
xdotool mousemove --window "$editor" 200 410 click 1
for _ in $(seq 100); do kill -0 "$editor_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$editor_pid" 2>/dev/null && fail "the editor did not end after saving"
width=$(sed -n 2p "$prefs" | tr -d '\r')
height=$(sed -n 4p "$prefs" | tr -d '\r')
near "$width" "$(floor8 $((ow - 12)))" 8 || fail "saved width $width for a frame $ow device pixels wide"
near "$height" "$(floor8 $((oh - 32)))" 8 || fail "saved height $height for a frame $oh device pixels high"
started+=("$(xdotool getwindowpid "$(wait_window '^Quenzari$')")")
echo "scaled: frame $ow x $oh device pixels outside gave $width x $height"
