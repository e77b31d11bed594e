#!/usr/bin/env bash
# The results copied to the clipboard, through the real game on an X server of its own with a
# window manager (openbox) and a clipboard manager, driven with xdotool: one item read, S, "Copier
# dans le presse-papiers", "Fermer"; "créer liste mots", Ctrl+V in its text, closed; "charger liste
# mots" opened and cancelled three times; "créer liste mots" again, Ctrl+V, its text copied back;
# the results copied again; then Escape ends the game. At every step another program (xclip) gets
# the whole text, CR LF kept, within 1 s; the paste put the whole text in the list window; the
# results window copies its whole text after a paste into it (the results at its end with "ajout"
# typed after them, then a note of three CR LF lines at its start); the last copy is still there
# after the game ends.
#
#   clipboard_xvfb.sh BIN_DIR CLIPBOARD_MANAGER
#
# Exits 77 (skipped) when xvfb-run, openbox, xdotool or xclip is missing.
set -euo pipefail

bin=$(cd "$1" && pwd)
manager=$2

if [ -z "${CLIPBOARD_INNER:-}" ]; then
  for tool in xvfb-run openbox xdotool xclip; do command -v "$tool" >/dev/null || exit 77; done
  export CLIPBOARD_INNER=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi

x_session_name=clipboard
. "$(dirname "$0")/../../scripts/x-session.sh"

stage="start"
fail() {
  echo "FAIL ($stage): $*" >&2
  [ -s "$work/game.log" ] && grep -v '^ALSA' "$work/game.log" | sed 's/^/game: /' >&2
  exit 1
}

# A Documents folder as after an installation; animations off, so that the series starts at once.
export HOME=$work XDG_CONFIG_HOME=$work/.config GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
mkdir -p "$HOME/Documents/Quenzari/listes" "$HOME/Documents/Quenzari/utilisateur"
printf '%s\r\n' "Largeur de la fenêtre (pixels) :" 960 "Hauteur de la fenêtre (pixels) :" 680 \
  "Nombres de colonnes d'affichage des lettres (4 à 8) :" 4 "Animations (oui ou non) :" non \
  "Saut d'images pendant les animations (0 à 4) 0 = normal [pas d'accélération] -> 4 : forte accélération pour ordinateurs lents" \
  0 "Editeur de listes :" "" | iconv -f UTF-8 -t LATIN1 >"$HOME/Documents/Quenzari/preferences.txt"

start_openbox
"$manager" >"$work/manager.out" &
started+=($!)
for _ in $(seq 50); do grep -q ready "$work/manager.out" && break; sleep 0.1; done
grep -q ready "$work/manager.out" || fail "the clipboard manager did not start"

(cd "$bin" && exec ./Quenzari) >"$work/game.log" 2>&1 &
game_pid=$!
started+=("$game_pid")
game=$(wait_window '^Quenzari$')
sleep 3  # the loading screen

alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game died"; }
keys() { xdotool windowactivate --sync "$1" key "$2"; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
client_height() {
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^HEIGHT=')"
  echo "$HEIGHT"
}

# What another program pastes, within 1 s; the first paste is the reference for the later ones.
pasted=$work/pasted
paste_matches() {
  timeout 1 xclip -o -selection clipboard >"$pasted" || fail "xclip got no answer within 1 s"
  cmp -s "$pasted" "$work/copied" || fail "xclip got $(od -c "$pasted" | head -3)"
}

stage="results window"
keys "$game" Return
sleep 1.4
keys "$game" space
sleep 0.5
keys "$game" Right
sleep 0.5
keys "$game" s
results=$(wait_window '^Item / Temps de lecture / Réponse$')
sleep 1
h=$(client_height "$results")
click "$results" 310 $((h - 25))  # "Copier dans le presse-papiers"
sleep 0.3
timeout 1 xclip -o -selection clipboard >"$work/copied" || fail "xclip got no answer within 1 s"
# The results text as the window built it: one result line, an empty line, the two times and the
# correct answers, each ended by CR LF.
line=$(head -1 "$work/copied" | tr -d '\r')
time=${line##* - }
printf '%s\r\n' "$line" "" "Temps de lecture total : $time" "Temps de lecture moyen : $time" \
  "Réponses correctes : 1/1" >"$work/expected"
[[ $line =~ ^1\ -\ \ [^\ ]+\ -\ [0-9]+,[0-9]{3}\ s$ ]] || fail "result line '$line'"
cmp -s "$work/copied" "$work/expected" || fail "copied $(od -c "$work/copied" | head -8)"
click "$results" 490 $((h - 25))  # "Fermer"
wait_gone '^Item / Temps de lecture / Réponse$'
sleep 0.3
stage="game loop after the results window"
paste_matches

stage="list window, pasted into and closed"
keys "$game" Escape  # back to the home screen
sleep 0.5
click "$game" 150 645  # the item menu
sleep 0.3
click "$game" 110 630  # "créer liste mots"
list=$(wait_window '^Créer / modifier une liste')
sleep 0.5
paste_matches
keys "$list" ctrl+v
sleep 0.3
h=$(client_height "$list")
click "$list" 560 $((h - 25))  # "Annuler les modifications"
wait_gone '^Créer / modifier une liste'
alive

stage="open dialogs"
for i in 1 2 3; do
  stage="open dialog $i"
  sleep 0.5
  click "$game" 110 570  # "charger liste mots" (the item menu stays open)
  dialog=$(wait_window '^Sélectionner un fichier texte à ouvrir$')
  sleep 0.5
  paste_matches
  keys "$dialog" Escape
  wait_gone '^Sélectionner un fichier texte à ouvrir$'
  alive
  paste_matches
done

stage="list window, pasted into and read back"
sleep 0.5
click "$game" 110 630  # "créer liste mots"
list=$(wait_window '^Créer / modifier une liste')
sleep 0.5
keys "$list" ctrl+v
keys "$list" x
sleep 0.3
# The area's own copy gives back what the paste put in it, and the x typed after it.
keys "$list" ctrl+a
keys "$list" ctrl+c
sleep 0.3
timeout 1 xclip -o -selection clipboard >"$work/area" || fail "xclip got no answer within 1 s"
{ cat "$work/copied"; printf x; } >"$work/expected-area"
cmp -s "$work/area" "$work/expected-area" || fail "the area held $(od -c "$work/area" | head -8)"
h=$(client_height "$list")
click "$list" 560 $((h - 25))  # "Annuler les modifications"
wait_gone '^Créer / modifier une liste'
alive

stage="results window again"
keys "$game" s
results=$(wait_window '^Item / Temps de lecture / Réponse$')
sleep 0.5
h=$(client_height "$results")
click "$results" 310 $((h - 25))  # "Copier dans le presse-papiers"
sleep 0.3
paste_matches
click "$results" 490 $((h - 25))  # "Fermer"
wait_gone '^Item / Temps de lecture / Réponse$'
sleep 0.3
paste_matches

# Copier takes the whole area, edits included, whatever line ends a paste brought in it.
copy_matches() {
  click "$results" 310 $((h - 25))  # "Copier dans le presse-papiers"
  sleep 0.3
  timeout 1 xclip -o -selection clipboard >"$pasted" || fail "xclip got no answer within 1 s"
  cmp -s "$pasted" "$1" || fail "copied $(od -c "$pasted" | tail -6)"
  click "$results" 490 $((h - 25))  # "Fermer"
  wait_gone '^Item / Temps de lecture / Réponse$'
  sleep 0.3
}

stage="results window, pasted into at the end and typed after"
keys "$game" s
results=$(wait_window '^Item / Temps de lecture / Réponse$')
sleep 0.5
h=$(client_height "$results")
keys "$results" ctrl+End
keys "$results" ctrl+v
xdotool windowactivate --sync "$results" key a j o u t
sleep 0.3
{ cat "$work/copied" "$work/copied"; printf ajout; } >"$work/expected-edit"
copy_matches "$work/expected-edit"

stage="results window, a note of three CR LF lines pasted at the start"
printf 'note A\r\nnote B\r\nnote C\r\n' >"$work/note"
xclip -quiet -selection clipboard -i "$work/note" >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 20); do
  timeout 1 xclip -o -selection clipboard 2>/dev/null | cmp -s - "$work/note" && break
  sleep 0.1
done
keys "$game" s
results=$(wait_window '^Item / Temps de lecture / Réponse$')
sleep 0.5
h=$(client_height "$results")
keys "$results" ctrl+Home
keys "$results" ctrl+v
sleep 0.3
cat "$work/note" "$work/copied" >"$work/expected-note"
copy_matches "$work/expected-note"
cp "$work/expected-note" "$work/copied"  # what the clipboard holds from here on

stage="after the game"
keys "$game" Escape  # ends the game from the home screen
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
wait "$game_pid" || fail "the game ended with status $?"
paste_matches
echo "pasted alike at every step: $line"
