#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, libFuzzer, ASan and UBSan into build-fuzz/
# and runs each for a while from its corpus and regression inputs: 10 seconds each unless told.
#   bash scripts/fuzz.sh                  every target, 10 s each (what CI runs)
#   bash scripts/fuzz.sh 3600 pictures    one target for an hour
# New inputs go to build-fuzz/corpus/<target>/, faults to build-fuzz/findings/<target>/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(pictures text_file preferences word_list cutting)
dir=$root/build-fuzz

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUENZARI_FUZZ=ON -DBUILD_TESTING=OFF -DQUENZARI_BENCH=OFF -DQUENZARI_WERROR=ON >/dev/null
cmake --build "$dir" --target fuzz_targets -j"$(nproc)"

for t in "${targets[@]}"; do
  inputs=("$root/tests/fuzz/corpus/$t")
  [ -d "$root/tests/fuzz/regressions/$t" ] && inputs+=("$root/tests/fuzz/regressions/$t")
  mkdir -p "$dir/corpus/$t" "$dir/findings/$t"
  # The first folder takes what the run finds; the others are only read. Every regression input
  # runs first, as part of the starting corpus. Instrumented, a picture near the size bound takes
  # tens of seconds: only a minute without an answer counts as a hang.
  log=$dir/findings/$t/last-run.log
  if UBSAN_OPTIONS=print_stacktrace=1 "$dir/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=60 \
      -rss_limit_mb=2560 -print_final_stats=1 -artifact_prefix="$dir/findings/$t/" \
      "$dir/corpus/$t" "${inputs[@]}" > "$log" 2>&1; then
    echo "fuzz_$t: $(grep -E '^Done ' "$log"), $(grep -E 'peak_rss_mb' "$log" | tr -s ' ')"
  else
    tail -n 60 "$log"
    echo "fuzz_$t: FAULT (input and log in $dir/findings/$t/)"
    exit 1
  fi
done
