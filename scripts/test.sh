#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build, once under ASan and UBSan.
# The tests that need a real window run under Xvfb. Then each fuzz target runs a few seconds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
jobs=$(nproc)

"$root/scripts/build.sh" "$root/build"
xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

"$root/scripts/build.sh" "$root/build-asan" -DQUENZARI_SANITIZE=ON -DQUENZARI_BENCH=OFF
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

"$root/scripts/fuzz.sh" "${QUENZARI_FUZZ_SECONDS:-10}"
