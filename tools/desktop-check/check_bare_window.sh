#!/bin/sh
# The benchmark's bare SDL2 window under a private X server: it shows a window of the size asked
# for, filled with the button face grey; a key turns its small rectangle black; Esc ends it with
# status 0.
#
# Usage: check_bare_window.sh BARE_SDL_WINDOW
# Exits with 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -u
program=$1

for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is missing"; exit 77; }
done
. "$(dirname "$0")/xvfb_session.sh"

fail() {
  echo "FAILED: $*"
  exit 1
}

# The red, green and blue of one pixel of the window (X+Y), e.g. "240 240 240".
pixel() {
  import -window "$window" "$session_dir/shot.png" 2>/dev/null
  convert "$session_dir/shot.png" -crop "1x1+$1" -depth 8 rgb:- | od -An -tu1 | xargs
}

# Pictures arrive a while after the window is mapped or the key is sent, longer on a busy
# machine: waits up to five seconds for pixel $1 to become $2, and prints what it is then.
pixel_after_a_while() {
  for _ in $(seq 50); do
    [ "$(pixel "$1")" = "$2" ] && break
    sleep 0.1
  done
  pixel "$1"
}

start_xvfb || fail "no X server"
"$program" --size 300x200 &
program_pid=$!
extra_cleanup='kill $program_pid 2>/dev/null'
window=$(window_of "$program_pid")
[ -n "$window" ] || fail "no window appeared"
size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$size" = "300x200" ] || fail "the window is '$size', not 300x200"
face=$(pixel_after_a_while 10+10 "240 240 240")
[ "$face" = "240 240 240" ] || fail "the window's face is '$face', not grey"
# The rectangle is cut to the window: it begins at 381,165 and so is missing from 300x200.
xdotool windowfocus --sync "$window" key a
sleep 0.3
[ "$(pixel 10+10)" = "$face" ] || fail "a key changed the face outside the rectangle"
xdotool key Escape
wait_for_exit "$program_pid"
[ "$exit_status" = "0" ] || fail "after Esc the status is '$exit_status'"

# At its full size the key shows in the rectangle.
"$program" &
program_pid=$!
window=$(window_of "$program_pid")
[ -n "$window" ] || fail "no window appeared at the default size"
before=$(pixel_after_a_while 400+170 "240 240 240")
[ "$before" = "240 240 240" ] || fail "before any key the rectangle is '$before', not grey"
xdotool windowfocus --sync "$window" key a
after=$(pixel_after_a_while 400+170 "0 0 0")
[ "$after" = "0 0 0" ] || fail "after a key the rectangle is '$after' (before: '$before')"
xdotool key Escape
wait_for_exit "$program_pid"
[ "$exit_status" = "0" ] || fail "after Esc the status is '$exit_status'"
echo "bare-sdl-window shows its window, changes on a key and ends on Esc"
