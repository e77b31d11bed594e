#!/usr/bin/env bash
# Makes resultats.png: the results window after a short series. The results window is a native
# window, which the replay tool's deterministic mode does not draw, so this runs the real game on
# an X server of its own with a window manager (openbox), drives it with xdotool and takes the
# window with ImageMagick's import. The pseudo-words and the reading times differ from run to run.
#
#   docs/screenshots/resultats.sh BUILD_DIR OUT_DIR
#
# Exits 77 (skipped) when xvfb-run, openbox, xdotool or import is missing.
set -euo pipefail

build=$(cd "$1" && pwd)
out=$(mkdir -p "$2" && cd "$2" && pwd)

if [ -z "${RESULTATS_INNER:-}" ]; then
  for tool in xvfb-run openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "resultats.sh: no $tool, resultats.png not made" >&2; exit 77; }
  done
  export RESULTATS_INNER=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi

x_session_name=resultats
. "$(dirname "$0")/../../scripts/x-session.sh"

fail() {
  echo "resultats.sh: $*" >&2
  [ -s "$work/game.log" ] && sed 's/^/game: /' "$work/game.log" >&2
  exit 1
}

# A Documents folder as after an installation, and the game's default preferences except the
# animations, off so that the series starts without its intro.
export HOME=$work XDG_CONFIG_HOME=$work/.config GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
mkdir -p "$HOME/Documents/Quenzari/listes" "$HOME/Documents/Quenzari/utilisateur"
printf '%s\r\n' "Largeur de la fenêtre (pixels) :" 960 "Hauteur de la fenêtre (pixels) :" 680 \
  "Nombres de colonnes d'affichage des lettres (4 à 8) :" 4 "Animations (oui ou non) :" non \
  "Saut d'images pendant les animations (0 à 4) 0 = normal [pas d'accélération] -> 4 : forte accélération pour ordinateurs lents" \
  0 "Editeur de listes :" "" | iconv -f UTF-8 -t LATIN1 >"$HOME/Documents/Quenzari/preferences.txt"

start_openbox

(cd "$build/bin" && exec ./Quenzari) >"$work/game.log" 2>&1 &
started+=($!)
game=$(wait_window '^Quenzari$')
sleep 3  # the loading screen

keys() { xdotool windowactivate --sync "$game" key "$@"; }
# A series in flash reading, 2 s an item: four items, three read correctly (Space) and the second
# not, each closed with Right after a different reading time; then S.
keys Return
sleep 1.4
keys space
sleep 0.5
keys Right
sleep 2.7
keys Right
sleep 1.1
keys space Right
sleep 2.2
keys space
sleep 0.3
keys Right
sleep 0.5
keys s
results=$(wait_window '^Item / Temps de lecture / Réponse$')
sleep 1
import -window "$results" -frame -strip "$out/resultats.png"
echo "$out/resultats.png"
