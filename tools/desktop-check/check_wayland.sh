#!/bin/sh
# The program on a Wayland desktop: weston, with its X11 backend nested in a private Xvfb, which
# gives it a seat (the X server's keyboard and pointer), and the program started there with
# SDL_VIDEODRIVER=wayland. Keys reach it as a user's would, through weston's window: Tab twice
# to 编辑框_浓度1, then a burst of Ctrl+A and 150, which brings up the error box; Esc closes the
# box and Esc the window, and the program ends with status 0. The window at start, the error box
# and the window after it must show, pixel for pixel, what the X11 window shows after the same
# keys on the same X server. On weston's headless backend, which has no seat, the program says
# so in one line and ends with status 255.
#
# Usage: check_wayland.sh ALCOHOL75
# Exits with 77 (skipped) when weston or another tool is missing.
set -u
program=$1
. "$(dirname "$0")/xvfb_session.sh"
skip_without "weston, xvfb, xdotool, imagemagick and python3" weston Xvfb xdotool import convert \
  python3
work=$session_dir
find_picture="$(dirname "$0")/find_picture.py"
keys_to_error_box="Tab Tab ctrl+a 1 5 0"

fail() {
  echo "FAILED: $*"
  for log in x11-program wayland-program weston; do
    [ -s "$work/$log.log" ] && echo "$log said:" && cat "$work/$log.log"
  done
  exit 1
}

# A visible window of process $1 other than window $2, waiting up to ten seconds for one.
other_window() {
  for _ in $(seq 50); do
    for shown in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      [ "$shown" != "$2" ] && echo "$shown" && return
    done
    sleep 0.2
  done
}

# Takes weston's window until picture $1 appears in it, for up to ten seconds; false if never.
wait_for_picture() {
  for _ in $(seq 50); do
    import -window "$weston_window" "$work/weston.png" 2>/dev/null &&
      python3 "$find_picture" "$work/weston.png" "$1" >/dev/null && return 0
    sleep 0.2
  done
  return 1
}

start_xvfb || fail "no X server"
# The pointer stays out of the windows, so that no cursor is drawn over them.
xdotool mousemove 1020 760

# The X11 window first, for the pictures to compare with.
"$program" 2>"$work/x11-program.log" &
program_pid=$!
extra_cleanup='kill $program_pid 2>/dev/null'
window=$(window_of "$program_pid")
[ -n "$window" ] || fail "no X11 window appeared"
capture_settled "$window" "$work/x11-start.png" || fail "the X11 window never settled"
xdotool windowfocus --sync "$window"
# shellcheck disable=SC2086
xdotool key --delay 0 $keys_to_error_box
box=$(other_window "$program_pid" "$window")
[ -n "$box" ] || fail "no error box appeared on X11"
capture_settled "$box" "$work/x11-box.png" || fail "the X11 error box never settled"
xdotool key Escape
capture_settled "$window" "$work/x11-after.png" || fail "the X11 window never settled again"
cmp -s "$work/x11-start.png" "$work/x11-after.png" &&
  fail "on X11 the window after the error box is as at start: the keys did nothing"
xdotool key Escape
wait_for_exit "$program_pid"
[ "$exit_status" = "0" ] || fail "on X11 the status after Esc is '$exit_status'"

# weston, in a runtime directory of its own, with a plain black desktop and no panel.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="alcohol75-test-$$"
cat >"$work/weston.ini" <<'END'
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
END
weston --backend=x11-backend.so --use-pixman --socket="$socket" --width=800 --height=600 \
  --config="$work/weston.ini" --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
extra_cleanup='kill $program_pid $weston_pid 2>/dev/null'
weston_window=$(timeout 10 xdotool search --sync --onlyvisible --classname 'weston-1' |
  head -n 1)
[ -n "$weston_window" ] || fail "weston showed no window"

env -u DISPLAY WAYLAND_DISPLAY="$socket" SDL_VIDEODRIVER=wayland "$program" \
  2>"$work/wayland-program.log" &
program_pid=$!
extra_cleanup='kill $program_pid $weston_pid 2>/dev/null'
wait_for_picture "$work/x11-start.png" ||
  fail "the Wayland window at start never showed what the X11 window showed"
xdotool windowfocus --sync "$weston_window"
# shellcheck disable=SC2086
xdotool key --delay 0 $keys_to_error_box
wait_for_picture "$work/x11-box.png" ||
  fail "the error box on Wayland never showed what it showed on X11"
xdotool key Escape
wait_for_picture "$work/x11-after.png" ||
  fail "after the error box the Wayland window never showed what the X11 window showed"
xdotool key Escape
wait_for_exit "$program_pid"
[ "$exit_status" = "0" ] || fail "on Wayland the status after Esc is '$exit_status'"
[ -s "$work/wayland-program.log" ] && fail "the program said something on Wayland"
echo "On Wayland the window at start, the error box after a burst of keys and the window after" \
  "it are those of X11, pixel for pixel; Esc ended the program with status 0"

kill "$weston_pid"
wait "$weston_pid" 2>/dev/null
weston --backend=headless-backend.so --socket="$socket-seatless" --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 50); do
  [ -S "$XDG_RUNTIME_DIR/$socket-seatless" ] && break
  sleep 0.2
done
env -u DISPLAY WAYLAND_DISPLAY="$socket-seatless" SDL_VIDEODRIVER=wayland "$program" \
  2>"$work/wayland-program.log" &
program_pid=$!
wait_for_exit "$program_pid"
[ "$exit_status" = "255" ] ||
  fail "on a Wayland display without a seat the status is '$exit_status', not 255"
grep -q "no seat" "$work/wayland-program.log" ||
  fail "on a Wayland display without a seat the program did not say so"
echo "On a Wayland display without a seat: $(cat "$work/wayland-program.log")"
