#!/bin/sh
# The program's real window under a private X server, driven through xdotool like a user: the
# window's title (also as window managers read it) and client size, the result in red at start,
# a click on 单选框2, typing into the volume box (Ctrl+A, then 250), the message box for a
# strength of 101 closed by Space, Esc ending the program with status 0. The result label's and
# the message box's pixels must equal the headless host's rendering of the same state, made by
# alcohol75-drive.
#
# Usage: check_desktop.sh ALCOHOL75 ALCOHOL75_DRIVE [SCREENSHOT_DIR]
# With SCREENSHOT_DIR, the window's pictures at start and in method 2 are kept there as
# desktop-start.png and desktop-method2.png. Exits with 77 (skipped) when a tool is missing.
set -u
program=$1
drive=$2
screenshots=${3:-}

. "$(dirname "$0")/xvfb_session.sh"
skip_without "xvfb, xdotool, x11-utils and imagemagick" Xvfb xdotool xprop import convert compare
work=$session_dir

# The window as the layout defines it: 535 × 325 with its frame, the client area inside; the
# result label and the three controls clicked, in client coordinates.
title="配置75°酒精——By:Velmora"
outer_width=535
outer_height=325
client_width=529
client_height=296
label_area="472x40+32+248"
method2_button="380 65"
volume_box="187 188"
strength_box="186 164"

fail() {
  echo "FAILED: $*"
  [ -s "$work/program.log" ] && echo "The program said:" && cat "$work/program.log"
  exit 1
}

# The headless rendering of the same states, cut to the client area.
printf 'shot %s\nclick %s\nclick %s\nkey Ctrl+A\ntype 250\nshot %s\nclick %s\nkey Ctrl+A\ntype 101\nshot %s\n' \
  "$work/headless-start.png" "$method2_button" "$volume_box" "$work/headless-method2.png" \
  "$strength_box" "$work/headless-box.png" | "$drive" >"$work/drive.log" ||
  fail "alcohol75-drive failed: $(cat "$work/drive.log")"
frame_side=$(((outer_width - client_width) / 2))
frame_top=$((outer_height - client_height - frame_side))
for state in start method2; do
  convert "$work/headless-$state.png" -crop "${client_width}x${client_height}+$frame_side+$frame_top" \
    +repage "$work/headless-$state-client.png"
  convert "$work/headless-$state-client.png" -crop "$label_area" +repage "$work/headless-$state-label.png"
done

start_xvfb || fail "no X server"
"$program" 2>"$work/program.log" &
program_pid=$!
extra_cleanup='kill $program_pid 2>/dev/null'
window=$(window_of "$program_pid")
[ -n "$window" ] || fail "no window appeared; the program said: $(cat "$work/program.log")"

shown_title=$(xdotool getwindowname "$window")
[ "$shown_title" = "$title" ] || fail "title is '$shown_title', expected '$title'"

# The title as window managers read it: _NET_WM_NAME in UTF-8, and WM_NAME in an encoding that
# says what its bytes are (UTF-8 bytes labelled STRING, that is Latin-1, show as mojibake).
check_title_properties() {
  properties=$(LC_ALL=C.UTF-8 xprop -id "$1" _NET_WM_NAME WM_NAME)
  echo "$properties" | grep -qxF "_NET_WM_NAME(UTF8_STRING) = \"$2\"" ||
    fail "window $1 does not name itself '$2' in _NET_WM_NAME: $properties"
  echo "$properties" | grep -qxF -e "WM_NAME(UTF8_STRING) = \"$2\"" \
    -e "WM_NAME(COMPOUND_TEXT) = \"$2\"" ||
    fail "window $1 does not name itself '$2' in WM_NAME: $properties"
}
check_title_properties "$window" "$title"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "${WIDTH}x${HEIGHT}" = "${client_width}x${client_height}" ] ||
  fail "client size is ${WIDTH}x${HEIGHT}, expected ${client_width}x${client_height}"
echo "window $window: '$shown_title', client ${WIDTH}x${HEIGHT} at $X,$Y"

# Takes the screen until the window's label area shows the expected picture, for up to five
# seconds; leaves the window's client area in $work/desktop-$1.png and prints the differing
# pixels of the label area.
capture_until_matching() {
  for _ in $(seq 25); do
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "${client_width}x${client_height}+$X+$Y" +repage \
      "$work/desktop-$1.png"
    convert "$work/desktop-$1.png" -crop "$label_area" +repage "$work/desktop-$1-label.png"
    differing=$(compare -metric AE "$work/desktop-$1-label.png" "$work/headless-$1-label.png" \
      null: 2>&1)
    [ "$differing" = "0" ] && break
    sleep 0.2
  done
  echo "$differing"
}

red_pixels() {
  convert "$1" -fx 'r>0.6 && g<0.3 && b<0.3' -format '%[fx:round(mean*w*h)]' info:
}

differing=$(capture_until_matching start)
[ "$differing" = "0" ] || fail "label area at start differs from the headless host in $differing pixels"
red=$(red_pixels "$work/desktop-start-label.png")
[ "$red" -gt 100 ] || fail "the result at start is not red ($red red pixels)"
# The desktop shows the program's icon (the 32 x 32 one), which follows the first picture.
icon=""
for _ in $(seq 25); do
  icon=$(xprop -id "$window" -notype _NET_WM_ICON | head -n 1)
  case $icon in *"Icon (32 x 32)"*) break ;; esac
  sleep 0.2
done
case $icon in *"Icon (32 x 32)"*) ;; *) fail "the window shows no 32 x 32 icon: '$icon'" ;; esac
echo "start: label identical to the headless host, $red red pixels;" \
  "whole client area differs in $(compare -metric AE "$work/desktop-start.png" \
  "$work/headless-start-client.png" null: 2>&1) pixels"

set -- $method2_button
xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
set -- $volume_box
xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
xdotool key ctrl+a
xdotool type --delay 20 250

differing=$(capture_until_matching method2)
[ "$differing" = "0" ] || fail "label area in method 2 differs from the headless host in $differing pixels"
echo "method 2: label identical to the headless host;" \
  "whole client area differs in $(compare -metric AE "$work/desktop-method2.png" \
  "$work/headless-method2-client.png" null: 2>&1) pixels"

if [ -n "$screenshots" ]; then
  cp "$work/desktop-start.png" "$screenshots/desktop-start.png"
  cp "$work/desktop-method2.png" "$screenshots/desktop-method2.png"
fi

# A strength of 101 brings up the message box: a second native window with the box's title and
# the headless host's drawing inside, which Space (on its focused OK button) closes.
set -- $strength_box
xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
xdotool key ctrl+a
xdotool type --delay 20 101
# A visible window of the program other than the main one.
other_window() {
  for shown in $(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null); do
    [ "$shown" != "$window" ] && echo "$shown"
  done | head -n 1
}
box=""
for _ in $(seq 25); do
  box=$(other_window)
  [ -n "$box" ] && break
  sleep 0.2
done
[ -n "$box" ] || fail "no message box window appeared"
main_x=$X
main_y=$Y
eval "$(xdotool getwindowgeometry --shell "$box")"
convert "$work/headless-box.png" -crop \
  "${WIDTH}x${HEIGHT}+$((X - main_x + frame_side))+$((Y - main_y + frame_top))" +repage \
  "$work/headless-box-client.png"
# The box may be mapped before its first picture is presented: look again for up to five seconds.
for _ in $(seq 25); do
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/desktop-box.png"
  differing=$(compare -metric AE "$work/desktop-box.png" "$work/headless-box-client.png" \
    null: 2>&1)
  [ "$differing" = "0" ] && break
  sleep 0.2
done
[ "$differing" = "0" ] || fail "the message box differs from the headless host in $differing pixels"
box_title=$(xdotool getwindowname "$box")
[ "$box_title" = "出错啦！" ] || fail "the message box's title is '$box_title'"
check_title_properties "$box" "$box_title"
echo "message box: window '$box_title', client ${WIDTH}x${HEIGHT}," \
  "identical to the headless host"
xdotool key space
for _ in $(seq 25); do
  [ -z "$(other_window)" ] && break
  sleep 0.2
done
[ -z "$(other_window)" ] || fail "Space left the box up"

xdotool key Escape
wait_for_exit "$program_pid"
[ "$exit_status" = "0" ] || fail "after Esc the program's status is '$exit_status', expected 0"
echo "Esc: the program ended with status 0"
