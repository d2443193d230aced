#!/bin/sh
# Starts and closes the desktop program many times under a private X server, each of the ways a
# user closes it, and prints how often each way ended with which status. Not a timed test: the
# figures tell whether closing ever ends with anything but status 0.
#
# Usage: close_stress.sh [--cycles N] [--load K] [--wm] [--display :N] [--ways "WAY ..."]
#                        CLOSE_CYCLES PROGRAM [ARGS...]
#   PROGRAM       alcohol75, or a command that becomes the program's process (exec), such as
#                 tools/wine/wine_program.sh for alcohol75.exe under Wine
#   --cycles N    cycles per way (default 200)
#   --load K      K busy loops keep the processors loaded meanwhile (default 0)
#   --wm          runs openbox, and adds the title bar's close button to the ways
#   --display :N  the X server's display number (default: a free one)
#   --ways        the ways to close, from esc alt-f4 delete-window title-close error-box
#                 type-ahead click-ahead
#
# Exits with 1 when any cycle ended otherwise than with status 0, 77 when Xvfb (or openbox for
# --wm) is missing.
set -u
. "$(dirname "$0")/../script_help.sh" && answer_help 2 "$@"
cycles=200
load=0
wm=no
display=""
ways="esc alt-f4 delete-window error-box type-ahead click-ahead"
while [ $# -gt 0 ]; do
  case $1 in
    --cycles) cycles=$2 ;;
    --load) load=$2 ;;
    --wm) wm=yes; ways="$ways title-close"; shift; continue ;;
    --display) display=$2 ;;
    --ways) ways=$2 ;;
    --*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
  shift 2
done
if [ $# -lt 2 ]; then
  echo "usage: close_stress.sh [options] CLOSE_CYCLES PROGRAM [ARGS...]" >&2
  exit 2
fi
driver=$1
shift

for tool in Xvfb xprop; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is missing"; exit 77; }
done
if [ "$wm" = yes ] && ! command -v openbox >/dev/null 2>&1; then
  echo "SKIPPED: openbox is missing"
  exit 77
fi
. "$(dirname "$0")/../desktop-check/xvfb_session.sh"
helpers=""
extra_cleanup='for helper in $helpers; do kill $helper 2>/dev/null; done'

start_xvfb $display || exit 1
if [ "$wm" = yes ]; then
  openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
  helpers="$helpers $!"
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
fi
for _ in $(seq "$load"); do
  sh -c 'while :; do :; done' &
  helpers="$helpers $!"
done

echo "$cycles cycles per way, $load busy loops, window manager: $wm, display $DISPLAY"
status=0
for way in $ways; do
  "$driver" --cycles "$cycles" --log "$session_dir/program.log" "$way" "$@" || status=1
done
exit $status
