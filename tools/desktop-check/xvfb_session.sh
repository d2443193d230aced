# Shared by every script that needs an X server (the desktop checks, the close-path stress, the
# Wine runs): a private X server on a free display number, ended on exit.
# Source it, then call start_xvfb; DISPLAY then names the new server. Scripts that need more
# cleaning up set extra_cleanup to a command; those that need another screen set xvfb_screen.

xvfb_pid=""
session_dir=$(mktemp -d)
extra_cleanup=":"
xvfb_screen=${xvfb_screen:-1024x768x24}

# skip_without "PACKAGES" TOOL...: ends the script as skipped (77) when a tool is missing, naming
# the packages that bring them.
skip_without() {
  packages=$1
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIPPED: $tool is missing; install the packages $packages"
      exit 77
    fi
  done
}

end_session() {
  eval "$extra_cleanup"
  stop_xvfb
  rm -rf "$session_dir"
}
trap end_session EXIT
trap 'exit 1' INT TERM

# Xvfb picks the display number itself (-displayfd) and writes it once it accepts clients. A
# number may be given instead (start_xvfb :71), for people who keep apart several servers. The
# server must not reset when its last client goes (-noreset): a client that connects while it
# resets is refused. Its screen is 1024x768x24 unless xvfb_screen says otherwise.
start_xvfb() {
  rm -f "$session_dir/display"
  if [ -n "${1:-}" ]; then
    Xvfb "$1" -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset \
      3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
  else
    Xvfb -displayfd 3 -screen 0 "${xvfb_screen:-1024x768x24}" -nolisten tcp -noreset \
      3>"$session_dir/display" >"$session_dir/xvfb.log" 2>&1 &
  fi
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [ -s "$session_dir/display" ]; then
      DISPLAY=":$(head -n 1 "$session_dir/display")"
      export DISPLAY
      unset WAYLAND_DISPLAY SDL_VIDEODRIVER
      return 0
    fi
    sleep 0.1
  done
  echo "Xvfb did not start:" >&2
  cat "$session_dir/xvfb.log" >&2
  return 1
}

# Ends the server, so that a script can start another one, of another size.
stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  xvfb_pid=""
}

# The id of the first visible window of a process, waiting up to ten seconds for it.
window_of() {
  timeout 10 xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -n 1
}

# Takes window $1 into picture file $2 until it shows the same picture twice in a row and more
# than one colour, for up to ten seconds; false if it never does.
capture_settled() {
  rm -f "$session_dir/previous.png"
  for _ in $(seq 50); do
    if import -window "$1" "$2" 2>/dev/null && [ -f "$session_dir/previous.png" ] &&
      [ "$(identify -format %k "$2")" -gt 1 ] &&
      [ "$(compare -metric AE "$2" "$session_dir/previous.png" null: 2>&1)" = "0" ]; then
      return 0
    fi
    [ -f "$2" ] && cp "$2" "$session_dir/previous.png"
    sleep 0.2
  done
  return 1
}

# Waits up to five seconds for a child process to end and sets exit_status to its status, or
# to "running". It sets a variable rather than printing, since only this shell can wait for it.
wait_for_exit() {
  exit_status=running
  for _ in $(seq 50); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      exit_status=$?
      return
    fi
    sleep 0.1
  done
}
