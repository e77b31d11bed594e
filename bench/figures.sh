#!/usr/bin/env bash
# The performance figures of the real programs, measured on this machine; prints a table.
# Not a test: it fails nothing and CI does not run it.
#
#   bash bench/figures.sh [BUILD_DIR]      (default: build/, built with the benchmarks)
#
# Under its own Xvfb it runs the game from BUILD_DIR/bin with a preferences file of its own
# (960 x 680, 4 columns) and measures:
#   - start-up: from just before exec to the first home-screen frame reaching the window (the
#     7th present: the plain frame, the five loading frames, the first home frame), against the
#     333 ms the loading screen itself takes (its 250 ms pause and five presents at 60 Hz);
#   - CPU of the game (all its threads) and of the X server over 20 s on the still home screen
#     (decorations off) and on the animated one (decorations on), and the game's peak memory;
#   - the cutting tool (segment_items 2, 3, units) against libhyphen with hyph_fr as processes on
#     the whole French list, and the cutting in-process against libhyphen (Google Benchmark).
# Each figure is the median of RUNS runs (5 unless set). The game is pinned to the CPUs PIN_GAME
# (2,3 unless set: the renderer may draw on several threads), the tools to CPU PIN_CPU (3 unless
# set). Needs xvfb, taskset, wfrench, libhyphen-dev and hyphen-fr.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${RUNS:-5}
pin=${PIN_CPU:-3}
pin_game=${PIN_GAME:-2,3}
window_seconds=${CPU_SECONDS:-20}
words=/usr/share/dict/french
hz=$(getconf CLK_TCK)

work=$(mktemp -d)
xpid=""
game=""
cleanup() {
  [ -n "$game" ] && kill -KILL "$game" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

median() { sort -g | awk '{v[NR] = $1} END {if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
range() { sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%s-%s", lo, hi}'; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Our own X server, so its CPU can be measured too. It does not reset when its last client leaves
# (a desktop's server never does): a reset makes the next client wait while the keymap is
# compiled again, which is no part of the game's start-up.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
xpid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"

# A desktop session has a session bus, a bare X server none (libdbus then tries, and fails, to
# launch one). SESSION_BUS=1 gives the game one of its own.
bus_pid=""
if [ -n "${SESSION_BUS:-}" ] && command -v dbus-daemon > /dev/null; then
  bus_info=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 2> /dev/null || true)
  if [ -n "$bus_info" ]; then
    export DBUS_SESSION_BUS_ADDRESS=$(echo "$bus_info" | sed -n 1p)
    bus_pid=$(echo "$bus_info" | sed -n 2p)
  fi
fi

preferences() {  # decorations: oui or non
  local home=$work/home-$1
  mkdir -p "$home/Documents/Quenzari"
  printf '%s\r\n' "Largeur de la fenêtre (pixels) :" 960 "Hauteur de la fenêtre (pixels) :" 680 \
    "Nombres de colonnes d'affichage des lettres (4 à 8) :" 4 "Animations (oui ou non) :" "$1" \
    "Saut d'images :" 0 "Editeur de listes :" 'C:\Windows\notepad.exe' |
    iconv -f UTF-8 -t LATIN1 > "$home/Documents/Quenzari/preferences.txt"
  echo "$home"
}

# Starts the game with the given home folder, waits for the first home frame, and sets $game
# (its pid) and $startup_ms.
start_game() {
  local home=$1 stamps=$work/stamps
  rm -f "$stamps"
  (cd "$build/bin" && echo "$EPOCHREALTIME" > "$work/start" &&
    HOME=$home XDG_CONFIG_HOME=$home/.config QUENZARI_LOG_RENDERER=1 QUENZARI_PRESENT_STAMPS=$stamps \
    LD_PRELOAD=$build/bench/present_stamps.so exec taskset -c "$pin_game" ./Quenzari > "$work/game.log" 2>&1) &
  game=$!
  for _ in $(seq 300); do
    [ -f "$stamps" ] && [ "$(wc -l < "$stamps")" -ge 7 ] && break
    sleep 0.05
  done
  local first
  first=$(sed -n 7p "$stamps" 2>/dev/null || true)
  startup_ms=nan
  [ -n "$first" ] || return 0
  startup_ms=$(awk -v s="$(cat "$work/start")" -v f="$first" 'BEGIN {printf "%.0f", (f - s * 1e6) / 1000}')
}

stop_game() {
  kill -TERM "$game" 2>/dev/null || true
  for _ in $(seq 60); do kill -0 "$game" 2>/dev/null || break; sleep 0.05; done
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=""
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "runs: $runs; the game pinned to CPUs $pin_game, the tools to CPU $pin"
if [ -n "$bus_pid" ]; then echo "session bus: a dbus-daemon of its own"; else echo "session bus: none"; fi
echo

on=$(preferences oui)
off=$(preferences non)

: > "$work/startup"
for _ in $(seq "$runs"); do
  start_game "$on"
  echo "$startup_ms" >> "$work/startup"
  stop_game
done
renderer=$(grep -m1 -i 'renderer' "$work/game.log" || echo "renderer not logged")

# CPU and peak memory of one home screen into $home_line: "game% xvfb% peakMB".
home_screen() {
  start_game "$1"
  sleep 2
  local g0 x0 g1 x1
  g0=$(ticks "$game"); x0=$(ticks "$xpid")
  sleep "$window_seconds"
  g1=$(ticks "$game"); x1=$(ticks "$xpid")
  local peak
  peak=$(awk '/VmHWM/ {print $2}' "/proc/$game/status")
  stop_game
  home_line=$(awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v t="$window_seconds" -v hz="$hz" -v p="$peak" \
    'BEGIN {printf "%.1f %.1f %.1f", 100 * g / hz / t, 100 * x / hz / t, p / 1024}')
}

: > "$work/still"; : > "$work/animated"
for _ in $(seq "$runs"); do
  home_screen "$off"; echo "$home_line" >> "$work/still"
  home_screen "$on"; echo "$home_line" >> "$work/animated"
done

# CPU seconds (user + system) of one process reading the list.
cpu_seconds() {
  local TIMEFORMAT='%3U %3S'
  { time taskset -c "$pin" "$@" < "$words" > /dev/null; } 2>&1 | awk '{print $1 + $2}'
}

: > "$work/hyphen"
for mode in 2 3 units; do : > "$work/cut-$mode"; done
for _ in $(seq "$runs"); do
  for mode in 2 3 units; do
    cpu_seconds "$build/bin/segment_items" "$mode" >> "$work/cut-$mode"
  done
  cpu_seconds "$build/bench/hyphenate_words" >> "$work/hyphen"
done

# In-process: median CPU ms per pass over the list.
bench_median() {  # binary filter
  taskset -c "$pin" "$1" --benchmark_filter="$2" --benchmark_repetitions="$((runs < 3 ? 3 : runs))" \
    --benchmark_report_aggregates_only=true 2>/dev/null | awk -v f="$2" '$1 ~ /_median$/ {print $4}'
}
graphemes_ms=$(bench_median "$build/bench/phonics_bench" 'BM_GraphemeMode')
syllables_ms=$(bench_median "$build/bench/phonics_bench" 'BM_SyllableMode')
hyphen_ms=$(bench_median "$build/bench/hyphen_bench" 'BM_LibhyphenFrench')

col() { awk -v c="$1" '{print $c}' "$2"; }
hyphen_s=$(median < "$work/hyphen")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2fx", a / b; else print "nan"}'; }

s_med=$(median < "$work/startup")
echo "| figure | measured (median; range) | goal |"
echo "|---|---|---|"
echo "| start-up, exec to the first home frame, decorations on | $s_med ms ($(range < "$work/startup")), $(ratio "$s_med" 333) the 333 ms floor | at most 1.2x the floor |"
echo "| CPU, still home screen, decorations off | $(col 1 "$work/still" | median)% of a core ($(col 1 "$work/still" | range)); X server $(col 2 "$work/still" | median)% | at most 5% |"
echo "| CPU, animated home screen | $(col 1 "$work/animated" | median)% ($(col 1 "$work/animated" | range)); X server $(col 2 "$work/animated" | median)% | at most 15% |"
echo "| peak memory on the home screen | still $(col 3 "$work/still" | median) MB, animated $(col 3 "$work/animated" | median) MB | at most 60 MB without GPU, 120 MB with |"
cut_row=""
for mode in 2 3 units; do
  m=$(median < "$work/cut-$mode")
  cut_row+="$mode: ${m} s, $(ratio "$hyphen_s" "$m"); "
done
echo "| cutting as a process vs libhyphen (${hyphen_s} s) | ${cut_row% } | at least 1.5x in every mode |"
echo "| cutting in-process vs libhyphen (${hyphen_ms} ms) | mode 3: ${graphemes_ms} ms, $(ratio "$hyphen_ms" "$graphemes_ms"); mode 2 + units: ${syllables_ms} ms, $(ratio "$hyphen_ms" "$syllables_ms") | at least 2.5x / 2x |"
echo
echo "renderer: $renderer"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
