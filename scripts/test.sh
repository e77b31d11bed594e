#!/usr/bin/env bash
# Sets up, builds and runs every test: once in the normal build, once under ASan and UBSan; then
# each fuzz target runs a few seconds. The tests that need a real window run under Xvfb. A
# compiler warning fails the build, and so does C++ out of the project's style (scripts/format.sh).
# Quiet: one line per stage, the whole output in build/test.log (VERBOSE=1 shows it all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/stages.sh"
stages_begin "$root/build/test.log"

export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
jobs=$(nproc)
checks=(-DBUILD_TESTING=ON -DQUENZARI_WERROR=ON)

run_tests() {  # run_tests BUILD_DIR
  # -noreset: by default the server resets whenever its last client goes, and a program connecting
  # in that moment is refused; with tests coming and going in parallel that happened now and then.
  xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

stage "Checking the Debian packages" "$root/scripts/setup.sh" --tests
stage "Checking the code's style" "$root/scripts/format.sh" --check

stage "Building (normal)" "$root/scripts/build.sh" "$root/build" "${checks[@]}" -DQUENZARI_BENCH=ON
stage "Testing (normal)" run_tests "$root/build"
stage_lines 'tests passed'

stage "Building (ASan + UBSan)" "$root/scripts/build.sh" "$root/build-asan" "${checks[@]}" \
  -DQUENZARI_SANITIZE=ON -DQUENZARI_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
stage "Testing (ASan + UBSan)" run_tests "$root/build-asan"
stage_lines 'tests passed'

stage "Fuzzing (${QUENZARI_FUZZ_SECONDS:-10} s a target)" "$root/scripts/fuzz.sh" "${QUENZARI_FUZZ_SECONDS:-10}"
stage_lines '^fuzz_'
