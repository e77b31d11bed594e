#!/usr/bin/env bash
# How the game starts when resource files of gigabytes stand in place of its own; prints a table.
# Not a test: it fails nothing and CI does not run it.
#
#   bash bench/startup/huge_resources.sh [BUILD_DIR]      (default: build/, built with the benchmarks)
#
# Under its own Xvfb, for each case it copies BUILD_DIR/bin with its resource folders to a folder
# of its own (as installed), puts a sparse file (truncate -s: it takes no disk) in place of one
# resource, starts the game there under /usr/bin/time -v and gives:
#   - window: from just before exec to the first frame reaching the window (the fonts and the
#     sounds are loaded before the window opens);
#   - home: to the first home-screen frame (the 7th present: the plain frame, the five loading
#     frames, the first home frame; the pictures are loaded in between);
#   - the game's peak memory (maximum resident set);
#   - what the game said on the console.
# A case that shows no home screen within TIMEOUT seconds (60 unless set) is ended and says so.
# Needs xvfb and GNU time.
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
timeout=${TIMEOUT:-60}

work=$(mktemp -d)
xpid=""
timer=""
cleanup() {
  [ -n "$timer" ] && kill -KILL "$timer" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xpid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"

ms_since() {  # microsecond stamp, start in seconds
  awk -v s="$2" -v f="$1" 'BEGIN {printf "%.0f ms", (f - s * 1e6) / 1000}'
}

# run_case "label" [file size]: the game with file (relative to its folder) made sparse of size.
run_case() {
  local label=$1 file=${2:-} size=${3:-}
  local prog=$work/prog stamps=$work/stamps
  rm -rf "$prog" "$stamps"
  cp -r "$build/bin" "$prog"
  if [ -n "$file" ]; then
    rm -f "$prog/$file"
    truncate -s "$size" "$prog/$file"
  fi
  (cd "$prog" && echo "$EPOCHREALTIME" >"$work/start" &&
    QUENZARI_PRESENT_STAMPS=$stamps LD_PRELOAD=$build/bench/present_stamps.so \
      exec /usr/bin/time -v -o "$work/time" ./Quenzari >"$work/game.log" 2>&1) &
  timer=$!
  local deadline=$((SECONDS + timeout))
  while [ $SECONDS -lt $deadline ] && kill -0 "$timer" 2>/dev/null; do
    [ -f "$stamps" ] && [ "$(wc -l <"$stamps")" -ge 7 ] && break
    sleep 0.05
  done
  local start window home
  start=$(cat "$work/start")
  window=$(sed -n 1p "$stamps" 2>/dev/null || true)
  home=$(sed -n 7p "$stamps" 2>/dev/null || true)
  window=${window:+$(ms_since "$window" "$start")}
  home=${home:+$(ms_since "$home" "$start")}
  # The game is time's only child.
  local child
  child=$(cat /proc/"$timer"/task/*/children 2>/dev/null | awk '{print $1}' || true)
  [ -n "$child" ] && kill -TERM "$child" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$timer" 2>/dev/null || break; sleep 0.05; done
  [ -n "$child" ] && kill -KILL "$child" 2>/dev/null || true
  wait "$timer" 2>/dev/null || true
  timer=""
  local rss
  rss=$(awk -F': ' '/Maximum resident set size/ {printf "%.0f MB", $2 / 1024}' "$work/time")
  local said
  said=$(grep -m1 'missing or unreadable' "$work/game.log" | sed 's/^.*: missing or unreadable in [^:]*: //' || true)
  echo "| $label | ${window:-none after ${timeout} s} | ${home:-none after ${timeout} s} | $rss | ${said:-} |"
}

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| case | window | home screen | peak memory | named on the console |"
echo "|---|---|---|---|---|"
run_case "the shipped files"
run_case "6 GB sons/intromusiquec.lsf" sons/intromusiquec.lsf 6G
run_case "1.5 GB images/bouton1btlong.lif" images/bouton1btlong.lif 1536M
run_case "300 MB of zeros as sons/reussi.lsf" sons/reussi.lsf 300M
echo
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
