# Quiet stages for the run and the test command, sourced by both: one line per stage on the
# terminal, the whole output in a log file, and the output of a stage that fails shown with the
# log's name. VERBOSE=1 shows everything as it comes.
#
#   stages_begin LOG      starts the log (the folder is made)
#   stage LABEL CMD...    runs CMD; ends the script with CMD's status when it fails
#   stage_lines REGEX     prints the lines of the last stage's output that match
#   stages_end            cleans up before an exec

stages_begin() {
  STAGE_LOG=$1
  mkdir -p "$(dirname "$STAGE_LOG")"
  : >"$STAGE_LOG"
  STAGE_OUT=$(mktemp)
  trap 'rm -f "$STAGE_OUT"' EXIT
}

stage_elapsed() {
  local s=$1
  if [ "$s" -ge 60 ]; then printf '%d min %02d s' $((s / 60)) $((s % 60)); else printf '%d s' "$s"; fi
}

stage() {
  local label=$1 start=$SECONDS rc=0
  shift
  if [ "${VERBOSE:-0}" = 1 ]; then
    echo "== $label"
    "$@" 2>&1 | tee "$STAGE_OUT" || rc=${PIPESTATUS[0]}
  else
    printf '%s... ' "$label"
    "$@" >"$STAGE_OUT" 2>&1 </dev/null || rc=$?
  fi
  { echo "=== $label (exit $rc)"; cat "$STAGE_OUT"; } >>"$STAGE_LOG"
  if [ "$rc" -eq 0 ]; then
    [ "${VERBOSE:-0}" = 1 ] || echo "done ($(stage_elapsed $((SECONDS - start))))"
    return 0
  fi
  echo "FAILED"
  if [ "${VERBOSE:-0}" != 1 ]; then
    # Build progress and passing tests say nothing about the failure.
    grep -Ev '^\[ *[0-9]+(%|/[0-9]+)\]|^ *Start +[0-9]+: |Test +#[0-9]+: .* Passed' "$STAGE_OUT" | tail -n 300 || true
  fi
  echo "$label failed. The whole log: $STAGE_LOG"
  exit "$rc"
}

stage_lines() {
  grep -E "$1" "$STAGE_OUT" || true
}

stages_end() {
  rm -f "$STAGE_OUT"
  trap - EXIT
}
