# Sourced by the scripts that run the real programs on an X server of their own with a window
# manager (the results-window screenshot, the native-window and size-picker tests). It gives:
#   $work              a fresh folder, removed at the end with everything started
#   started+=(PID)     processes to kill at the end
#   start_openbox      starts openbox and waits until it manages windows
#   wait_window RE [T] prints the id of the first visible window named like RE; T tenths of a
#                      second at most (then returns 1), else 20 s and fail
#   wait_gone RE       waits until no visible window is named like RE
# fail MESSAGE is the sourcing script's own when it defines one after this, else it prints and
# exits 1. Set x_session_name before sourcing to name the folder.
work=$(mktemp -d "/tmp/${x_session_name:-x-session}-XXXXXX")
started=()
x_session_cleanup() {
  for pid in "${started[@]}"; do
    { kill -KILL "$pid" && wait "$pid"; } 2>/dev/null || true
  done
  rm -rf "$work"
}
trap x_session_cleanup EXIT

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# A window mapped while openbox is still starting is never managed (nor shown): wait for the
# command openbox runs once it is ready.
start_openbox() {
  openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
  started+=($!)
  for _ in $(seq 100); do
    [ -e "$work/wm-ready" ] && return 0
    sleep 0.1
  done
  fail "openbox did not start"
}

wait_window() {
  local id
  for _ in $(seq "${2:-200}"); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  [ -n "${2:-}" ] && return 1
  fail "no window $1"
}

wait_gone() {
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window $1 still open"
}
