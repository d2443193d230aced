#!/bin/sh
# The program's window on a desktop of scale 2, under a private X server: once forced by
# ALCOHOL75_SCALE=2, once found in the X server's Xft.dpi of 192 (set with xrdb). The native
# window must be twice the client area each way and show exactly the headless host's picture
# enlarged twice; a click at the enlarged place of 单选框2 must reach it (the picture then equals
# the headless one after the same click). In the first run the window is then moved on the
# desktop and a strength of 101 typed: the message box must open centred on the window where it
# now is, enlarged as well. Esc ends the program with status 0.
#
# Usage: check_scaled.sh ALCOHOL75 ALCOHOL75_DRIVE
# Exits with 77 (skipped) when a tool is missing.
set -u
program=$1
drive=$2

for tool in Xvfb xdotool xrdb import convert compare; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is missing; install the packages xvfb, xdotool, x11-xserver-utils and" \
      "imagemagick"
    exit 77
  fi
done
# At scale 2 the screen must hold the doubled window and stay 800 × 480 in the program's pixels.
xvfb_screen=1920x1080x24
. "$(dirname "$0")/xvfb_session.sh"
work=$session_dir

# The window as the layout defines it: 535 × 325 with its frame, the client area inside; the
# radio button 单选框2 in client coordinates.
outer_width=535
outer_height=325
client_width=529
client_height=296
method2_button="380 65"
strength_box="186 164"
scale=2

fail() {
  echo "FAILED: $*"
  [ -s "$work/program.log" ] && echo "The program said:" && cat "$work/program.log"
  exit 1
}

# The headless pictures, cut to the client area and enlarged by nearest neighbour.
printf 'shot %s\nclick %s\nshot %s\nclick %s\nkey Ctrl+A\ntype 101\nshot %s\n' \
  "$work/headless-start.png" "$method2_button" "$work/headless-method2.png" "$strength_box" \
  "$work/headless-box.png" | "$drive" >"$work/drive.log" ||
  fail "alcohol75-drive failed: $(cat "$work/drive.log")"
frame_side=$(((outer_width - client_width) / 2))
frame_top=$((outer_height - client_height - frame_side))
for state in start method2; do
  convert "$work/headless-$state.png" \
    -crop "${client_width}x${client_height}+$frame_side+$frame_top" +repage \
    -scale "$((scale * 100))%" "$work/expected-$state.png"
done

start_xvfb || fail "no X server"

# Takes the screen until the window shows the expected picture, for up to five seconds, and
# prints the number of differing pixels.
capture_until_matching() {
  for _ in $(seq 25); do
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/desktop-$1.png"
    differing=$(compare -metric AE "$work/desktop-$1.png" "$work/expected-$1.png" null: 2>&1)
    [ "$differing" = "0" ] && break
    sleep 0.2
  done
  echo "$differing"
}

# Starts the program with the given environment, checks its window and, with "click", the
# mouse's way through the enlarged window, then ends it with Esc.
check_run() {
  how=$1
  shift
  env -u ALCOHOL75_SCALE -u GDK_SCALE "$@" "$program" 2>"$work/program.log" &
  program_pid=$!
  extra_cleanup='kill $program_pid 2>/dev/null'
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$program_pid" 2>/dev/null |
    head -n 1)
  [ -n "$window" ] || fail "$how: no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "${WIDTH}x${HEIGHT}" = "$((client_width * scale))x$((client_height * scale))" ] ||
    fail "$how: the window is ${WIDTH}x${HEIGHT}, expected the client area" \
      "${client_width}x${client_height} times $scale"
  differing=$(capture_until_matching start)
  [ "$differing" = "0" ] ||
    fail "$how: the window differs from the enlarged headless picture in $differing pixels"
  echo "$how: window ${WIDTH}x${HEIGHT} at $X,$Y, identical to the headless picture enlarged" \
    "$scale times"
  if [ "${click:-}" = yes ]; then
    # The second desktop pixel of the enlarged one, which must map back to the same point.
    set -- $method2_button
    xdotool mousemove --sync $((X + $1 * scale + 1)) $((Y + $2 * scale + 1)) click 1
    differing=$(capture_until_matching method2)
    [ "$differing" = "0" ] ||
      fail "$how: after the click on 单选框2 the window differs in $differing pixels"
    echo "$how: the click at $(($1 * scale + 1)),$(($2 * scale + 1)) chose method 2, as the" \
      "headless host's click at $1,$2"
  fi
  [ "${move:-}" = yes ] && check_box_after_move
  xdotool key Escape
  wait_for_exit "$program_pid"
  [ "$exit_status" = "0" ] || fail "$how: after Esc the program's status is '$exit_status'"
}

# The desktop moves the window; the window system must place it at half the desktop's place,
# which the message box, centred on its owner, shows.
check_box_after_move() {
  xdotool windowmove --sync "$window" 200 150
  eval "$(xdotool getwindowgeometry --shell "$window")"
  main_x=$X
  main_y=$Y
  set -- $strength_box
  xdotool mousemove --sync $((X + $1 * scale)) $((Y + $2 * scale)) click 1
  xdotool key ctrl+a
  xdotool type --delay 20 101
  box=""
  for _ in $(seq 25); do
    box=$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vx "$window" |
      head -n 1)
    [ -n "$box" ] && break
    sleep 0.2
  done
  [ -n "$box" ] || fail "no message box appeared after the move"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  # Where the box lies in the headless picture: its place relative to the window, halved.
  convert "$work/headless-box.png" -crop "$((WIDTH / scale))x$((HEIGHT / scale))+$(((X - main_x) / \
    scale + frame_side))+$(((Y - main_y) / scale + frame_top))" +repage -scale "$((scale * 100))%" \
    "$work/expected-box.png"
  differing=$(capture_until_matching box)
  [ "$differing" = "0" ] || fail "the message box at $X,$Y (window at $main_x,$main_y) differs" \
    "from the enlarged headless box in $differing pixels"
  echo "after moving the window to $main_x,$main_y: message box ${WIDTH}x${HEIGHT} at $X,$Y," \
    "identical to the headless box enlarged $scale times"
  xdotool key space
}

click=yes move=yes check_run "ALCOHOL75_SCALE=2" ALCOHOL75_SCALE=2
echo "Xft.dpi: 192" | xrdb -merge || fail "xrdb could not set Xft.dpi"
click=no check_run "Xft.dpi 192"
