#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks the result as a desktop would use it:
#   1. the layout: the programs with their resource folders and the native windows' module in one
#      folder, relative links in bin/; the programs themselves not linked with wx or GTK;
#   2. the desktop entries, icons and metainfo validate and name what was installed;
#   3. the game in the deterministic mode runs a series on the installed resources exactly as on
#      the built ones;
#   4. on the X display, the installed programs started through their links from another folder:
#      the game's window with its icon and its home screen, Escape ending it; the editor's Escape
#      starting the installed game; the editor's size picker, from the installed module.
#
#   install_test.sh BUILD_DIR SOURCE_DIR REPLAY
set -euo pipefail
build=$1 source=$2 replay=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# --- 1. layout ---------------------------------------------------------------------------------
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  fail "cmake --install failed"
}
for program in Quenzari Borvexan; do
  link=$prefix/bin/$program
  [ -L "$link" ] || fail "bin/$program is not a link"
  case $(readlink "$link") in /*) fail "bin/$program links to an absolute path" ;; esac
  [ -x "$(readlink -f "$link")" ] || fail "bin/$program leads to no program"
done
dir=$(dirname "$(readlink -f "$prefix/bin/Quenzari")")
[ "$(dirname "$(readlink -f "$prefix/bin/Borvexan")")" = "$dir" ] || fail "the programs are in two folders"
for folder in images animations sons; do
  diff -r "$source/data/$folder" "$dir/$folder" >/dev/null || fail "$folder/ was not installed whole"
done
module=$dir/quenzari-native.so
[ -f "$module" ] || fail "the native windows' module is not beside the programs"
! ldd "$module" | grep -q "not found" || fail "the module needs libraries that are not installed"
for program in Quenzari Borvexan; do
  ! ldd "$dir/$program" | grep -Eq "libwx|libgtk" || fail "$program is linked with wx or GTK"
done
echo "programs, resources and the native windows' module in ${dir#"$prefix"/}"

# --- 2. desktop entries, icons, metainfo --------------------------------------------------------
share=$prefix/share
for id in fr.quenzari.Quenzari fr.quenzari.Borvexan; do
  entry=$share/applications/$id.desktop
  [ -f "$entry" ] || fail "no desktop entry $id.desktop"
  report=$(desktop-file-validate "$entry" 2>&1) || fail "$id.desktop: $report"
  [ -z "$report" ] || fail "$id.desktop: $report"
  key() { sed -n "s/^$1=//p" "$entry"; }
  [ "$(key Categories)" = "Education;" ] || fail "$id.desktop is not in Education"
  [ -L "$prefix/bin/$(key Exec)" ] || fail "$id.desktop starts $(key Exec), which is not installed"
  icon=$(key Icon)
  for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$icon.png
    [ -f "$png" ] || fail "no $size px icon $icon"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x$size" ] || fail "$png is not $size px"
  done
  [ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
done
metainfo=$share/metainfo/fr.quenzari.Quenzari.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" >"$work/validate.log" 2>&1 || {
  cat "$work/validate.log"
  fail "the metainfo does not validate"
}
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$share/applications/$launchable" ] || fail "the metainfo launches $launchable, which is not installed"
docs=$(find "$share/doc" -mindepth 1 -maxdepth 1 -type d | head -n 1)
for file in LICENSE COPYING LICENSE-fonts.txt; do
  [ -f "$docs/$file" ] || fail "no $file in share/doc"
done
echo "desktop entries, icons and metainfo validate"

# --- 3. the deterministic mode on the installed resources --------------------------------------
mkdir "$work/built" "$work/installed"
(cd "$work/built" && "$replay" quenzari "$here/installed.replay" >state.txt)
(cd "$work/installed" && "$replay" quenzari "$here/installed.replay" --program-folder "$dir" >state.txt)
grep -q '^run=exited$' "$work/installed/state.txt" || fail "the installed game did not end by Escape"
grep -q '^result\[1\]=1 - ' "$work/installed/state.txt" || fail "the installed game recorded no result"
diff "$work/built/state.txt" "$work/installed/state.txt" || fail "the installed game ran otherwise"
for shot in home.png series.png; do
  cmp -s "$work/built/$shot" "$work/installed/$shot" || fail "the installed game drew $shot otherwise"
done
echo "a series in the deterministic mode runs the same on the installed resources"

# --- 4. the installed programs on the X display -------------------------------------------------
if [ -z "${DISPLAY:-}" ]; then
  echo "no X display: the installed programs were not started (CI runs this under xvfb-run)"
  exit 77
fi
home=$work/home
mkdir "$home"
start() {  # start PROGRAM: from / through its link, with an empty home
  (cd / && HOME=$home exec "$prefix/bin/$1") >>"$work/programs.log" 2>&1 &
  pids+=($!)
}
find_window() {  # find_window TITLE: its id, waiting up to 30 s
  # xdotool dies on an X error when a window it looks at goes meanwhile (the one just killed):
  # ask again rather than let that end the test.
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || id=""
    [ -z "$id" ] || {
      echo "$id"
      return 0
    }
    sleep 0.1
  done
}
gone_within() {  # gone_within PID SECONDS
  for _ in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
pixel() {  # pixel PNG X,Y
  convert "$1" -format '%[pixel:p{'"$2"'}]' info: | sed 's/srgba\?(\([0-9]*,[0-9]*,[0-9]*\).*/\1/'
}
press_escape() {  # SDL takes no sent events: the window gets the focus and the key is typed
  xdotool windowfocus --sync "$1"
  xdotool key Escape
}
home_screen_window() {  # home_screen_window: the game's window once it shows its home screen
  # Parts of the left panel, which stands still on the home screen, as the deterministic run drew
  # them. The window is looked for anew each time: SDL may replace it while choosing its renderer.
  local window spot drawn
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Quenzari$' 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ] && import -window "$window" "$work/window.png" 2>/dev/null; then
      drawn=1
      for spot in 8,300 30,600 100,190; do
        [ "$(pixel "$work/window.png" "$spot")" = "$(pixel "$work/installed/home.png" "$spot")" ] || drawn=0
      done
      [ $drawn = 0 ] || {
        echo "$window"
        return 0
      }
    fi
    sleep 0.3
  done
  return 1
}
expect_class_and_icon() {  # expect_class_and_icon WINDOW CLASS
  # Read whole, not piped into grep -q: xprop would die writing the rest of the icon.
  local class icon
  class=$(xprop -id "$1" WM_CLASS 2>&1 || true)
  icon=$(xprop -id "$1" _NET_WM_ICON 2>&1 || true)
  [[ $class == *"\"$2\"" ]] || fail "the $2 window's class is not $2: $class"
  [[ $icon == *"Icon (128 x 128)"* ]] || fail "the $2 window has no icon: ${icon:0:200}"
}

start Quenzari
game_pid=${pids[-1]}
[ -n "$(find_window Quenzari)" ] || {
  cat "$work/programs.log"
  fail "the installed game opened no window"
}
window=$(home_screen_window) || fail "the installed game's home screen does not show its pictures"
expect_class_and_icon "$window" Quenzari
press_escape "$window"
gone_within "$game_pid" 20 || fail "Escape on the home screen did not end the installed game"
wait "$game_pid" || fail "the installed game ended with status $?"
echo "the installed game shows its home screen, with its icon, and ends by Escape"

start Borvexan
editor_pid=${pids[-1]}
window=$(find_window Borvexan)
[ -n "$window" ] || fail "the installed editor opened no window"
expect_class_and_icon "$window" Borvexan
press_escape "$window"
gone_within "$editor_pid" 20 || fail "Escape did not end the installed editor"
wait "$editor_pid" || fail "the installed editor ended with status $?"
[ -n "$(find_window Quenzari)" ] || fail "the installed editor did not start the game"
window=$(home_screen_window) || fail "the game the editor started does not show its home screen"
game_pid=$(xdotool getwindowpid "$window")
pids+=("$game_pid")
[ "$(readlink "/proc/$game_pid/exe")" = "$dir/Quenzari" ] || fail "the editor started another game"
press_escape "$window"
gone_within "$game_pid" 20 || fail "Escape did not end the game the editor started"
echo "the installed editor's Escape starts the installed game"

start Borvexan
editor_pid=${pids[-1]}
window=$(find_window Borvexan)
[ -n "$window" ] || fail "the installed editor opened no window"
picker=""
for _ in 1 2 3 4 5; do  # a click before the window is ready is lost
  xdotool mousemove --window "$window" 400 50 click 1
  picker=$(timeout 10 xdotool search --sync --onlyvisible --name '^Réglez la fenêtre' 2>/dev/null | head -n 1) && [ -n "$picker" ] && break
done
[ -n "$picker" ] || {
  cat "$work/programs.log"
  fail "the installed editor's size picker did not open"
}
kill -9 "$editor_pid"  # blocked in the picker's own loop, it takes no signal
gone_within "$editor_pid" 5 || true
echo "the installed editor opens its size picker from the installed module"

# Without its module the editor goes on as with no display, and says why on stderr.
rm "$module"
: >"$work/programs.log"
start Borvexan
editor_pid=${pids[-1]}
window=$(find_window Borvexan)
[ -n "$window" ] || fail "the editor without the module opened no window"
said=""
for _ in 1 2 3 4 5; do
  xdotool mousemove --window "$window" 400 50 click 1
  sleep 0.5
  said=$(grep "no native windows: .*quenzari-native.so" "$work/programs.log" || true)
  [ -z "$said" ] || break
done
[ -n "$said" ] || {
  cat "$work/programs.log"
  fail "the editor without the module did not say why it shows no size picker"
}
[ "$(echo "$said" | wc -l)" = 1 ] || fail "the missing module was reported more than once: $said"
kill -0 "$editor_pid" 2>/dev/null || fail "the editor without the module ended"
[ -z "$(xdotool search --onlyvisible --name '^Réglez la fenêtre' 2>/dev/null)" ] || fail "a size picker opened"
kill -9 "$editor_pid"
echo "without the module the editor shows no size picker and says why, once"
