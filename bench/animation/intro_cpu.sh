#!/usr/bin/env bash
# Processor time of the real game (all its threads, the renderer's included) while the animated
# home screen runs and while a series intro plays, in cores: process CPU seconds over wall seconds.
#
#   bash bench/animation/intro_cpu.sh [FRAMESKIP] [WIDTH] [HEIGHT]
#
# Runs build/bin/Quenzari under Xvfb (started here when no DISPLAY is set) with a preferences file
# of its own in a temporary home; needs xdotool.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "$0" "$@"
fi
skip=${1:-0} width=${2:-960} height=${3:-680}
home=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
mkdir -p "$home/Documents/Quenzari"
printf 'Largeur\r\n%s\r\nHauteur\r\n%s\r\nColonnes\r\n4\r\nAnimations\r\noui\r\nSaut\r\n%s\r\nEditeur\r\n\r\n' \
  "$width" "$height" "$skip" > "$home/Documents/Quenzari/preferences.txt"
cd "$root/build/bin"
HOME=$home XDG_CONFIG_HOME=$home/.config ./Quenzari >/dev/null 2>&1 &
pid=$!

ticks() { cat /proc/"$pid"/task/*/stat | awk '{ t += $14 + $15 } END { print t }'; }
# cores NAME SECONDS: the process's share of a core over the next SECONDS
cores() {
  local t0 s0 t1 s1
  t0=$(ticks); s0=$(date +%s%N)
  sleep "$2"
  t1=$(ticks); s1=$(date +%s%N)
  awk -v dt=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" -v ns=$((s1 - s0)) -v n="$1" \
    'BEGIN { printf "%s: %.2f cores\n", n, dt / hz / (ns / 1e9) }'
}

for _ in $(seq 50); do
  xdotool search --name '^Quenzari$' >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 2  # the loading screen
echo "Quenzari ${width} x ${height}, FrameSkip ${skip}"
cores "animated home screen" 3
xdotool search --name '^Quenzari$' windowfocus --sync key Return
sleep 0.3
cores "series intro" 7
