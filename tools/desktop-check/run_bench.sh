#!/bin/sh
# Side by side under one private X server: alcohol75 and xcalc, each measured by desktop-bench
# (exec to first complete paint, key press to changed pixels, peak memory).
#
# Usage: run_bench.sh ALCOHOL75 DESKTOP_BENCH
# For alcohol75 the keys go to the 75° volume box (client point 410,175), alternating a digit
# and Backspace; for xcalc the same keys, which its display shows. Each is measured watching the
# whole window, then only the part that changes (the volume box; the display's strip).
# Start-up is also measured for bare-sdl-window (built beside desktop-bench) at alcohol75's size:
# the least any SDL2 program pays for a window, the yardstick for our own start-up.
set -u
program=$1
bench=$2
. "$(dirname "$0")/xvfb_session.sh"
start_xvfb || exit 1
echo "X server $DISPLAY, 1024x768x24"
# Start-up varies from run to run, so it is measured five times; the keys once, twenty of them.
for _ in 1 2 3 4 5; do "$bench" -- "$program" | head -n 2 | tail -n 1; done | tee "$session_dir/ours"
bare="$(dirname "$bench")/bare-sdl-window"
size=$(sed -n 's/.* window \([0-9]*\)x\([0-9]*\) .*/\1 \2/p' "$session_dir/ours" | head -n 1)
if [ -x "$bare" ] && [ -n "$size" ]; then
  # shellcheck disable=SC2086 # the size is two words on purpose
  for _ in 1 2 3 4 5; do "$bench" -- "$bare" $size | head -n 2 | tail -n 1; done
else
  echo "bare-sdl-window is missing; no yardstick for start-up"
fi
"$bench" --click 410,175 --keys 5,BackSpace -- "$program" | tail -n 2
"$bench" --click 410,175 --keys 5,BackSpace --watch 381,165,58,20 -- "$program" | tail -n 2 |
  head -n 1 | sed 's/$/ watching the volume box only/' 
if command -v xcalc >/dev/null 2>&1; then
  for _ in 1 2 3 4 5; do "$bench" -- xcalc | head -n 2 | tail -n 1; done
  "$bench" --keys 5,BackSpace -- xcalc | tail -n 2
  "$bench" --keys 5,BackSpace --watch 0,0,226,60 -- xcalc | tail -n 2 | head -n 1 |
    sed 's/$/ watching the display only/' 
else
  echo "xcalc is missing (Debian package x11-apps, with xfonts-base); no comparison"
fi
