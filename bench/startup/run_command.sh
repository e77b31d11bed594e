#!/usr/bin/env bash
# How long the README's run command takes to show the game's window; prints a table.
# Not a test: it fails nothing and CI does not run it.
#
#   bash bench/startup/run_command.sh [TREE]     (default: this checkout)
#
# Under its own Xvfb, with a home folder of its own, it runs `bash scripts/run-game.sh` in TREE
# and times from just before exec to the game's window being mapped, then ends the game:
#   - the first start, when FIRST=1: in a fresh clone of TREE's committed state, built from
#     nothing (as ever, CMAKE_*_COMPILER_LAUNCHER in the environment reach the configure);
#   - the second start: the same command again with nothing changed (after one untimed start
#     that brings TREE's build/ up to date);
#   - the game alone: build/bin/Quenzari started straight from its folder, what the second start
#     cannot go below.
# Each of the last two is the median of RUNS runs (5 unless set). Needs xvfb and xdotool.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(cd "${1:-$root}" && pwd)
runs=${RUNS:-5}

work=$(mktemp -d)
xpid=""
game=""
cleanup() {
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
range() { sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%s-%s", lo, hi}'; }

# Our own X server, which does not reset when its last client leaves (a desktop's never does).
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xpid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

# The Documents folder the run command makes its folders in: ours, not the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"

# Runs "$@" in the folder $1 and sets $shown_ms: from just before exec to the game's window
# being mapped (nan when it never shows within TIMEOUT seconds, 600 unless set). The game stays
# running, as $game, until end_game.
time_to_window() {
  local dir=$1
  shift
  (cd "$dir" && echo "$EPOCHREALTIME" >"$work/start" && exec "$@" >"$work/run.log" 2>&1) &
  game=$!
  local deadline=$((SECONDS + ${TIMEOUT:-600})) now=""
  shown_ms=nan
  while [ $SECONDS -lt $deadline ] && kill -0 "$game" 2>/dev/null; do
    if xdotool search --onlyvisible --name '^Quenzari$' >/dev/null 2>&1; then
      now=$EPOCHREALTIME
      break
    fi
    sleep 0.01
  done
  [ -n "$now" ] || return 0
  shown_ms=$(awk -v s="$(cat "$work/start")" -v n="$now" 'BEGIN {printf "%.0f", (n - s) * 1000}')
}

# The run command execs the game, so the pid is the game's by then.
end_game() {
  kill -TERM "$game" 2>/dev/null || true
  for _ in $(seq 60); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"

first_row=""
if [ "${FIRST:-0}" = 1 ]; then
  git clone -q "$tree" "$work/clone"
  tree=$work/clone
  time_to_window "$tree" bash scripts/run-game.sh
  [ "$shown_ms" = nan ] && { echo "the first start showed no window; its output:"; cat "$work/run.log"; }
  first_row="| first start, fresh clone | $shown_ms ms |"
  end_game
else
  time_to_window "$tree" bash scripts/run-game.sh
  [ "$shown_ms" = nan ] && { echo "the run command showed no window; its output:"; cat "$work/run.log"; exit 1; }
  end_game
fi

: >"$work/second"
: >"$work/alone"
for _ in $(seq "$runs"); do
  time_to_window "$tree" bash scripts/run-game.sh
  echo "$shown_ms" >>"$work/second"
  end_game
  time_to_window "$tree/build/bin" ./Quenzari
  echo "$shown_ms" >>"$work/alone"
  end_game
done

second=$(median <"$work/second")
alone=$(median <"$work/alone")
echo "runs: $runs"
echo
echo "| start, exec to the window | measured (median; range) |"
echo "|---|---|"
[ -z "$first_row" ] || echo "$first_row"
echo "| second start, nothing changed | $second ms ($(range <"$work/second")) |"
echo "| the game alone | $alone ms ($(range <"$work/alone")) |"
echo "| the run command's own share of the second start | $(awk -v a="$second" -v b="$alone" 'BEGIN {printf "%.0f", a - b}') ms |"
echo
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
