#!/bin/sh
# Dead keys and Compose sequences in the X11 window. With a Compose file of the user's own
# (~/.XCompose here) its sequences type what it says: dead acute then "a", which it maps to "7",
# makes 编辑框_浓度1 hold "7", as typing 7 does. Without one, the locale's table is not read and
# the same keys type nothing the box takes: the window stays as it was.
#
# Usage: check_compose.sh ALCOHOL75
# Exits with 77 (skipped) when a tool is missing.
set -u
program=$1
. "$(dirname "$0")/xvfb_session.sh"
skip_without "xvfb, xdotool and imagemagick" Xvfb xdotool import convert compare
work=$session_dir

fail() {
  echo "FAILED: $*"
  [ -s "$work/program.log" ] && echo "The program said:" && cat "$work/program.log"
  exit 1
}

# run_with_home HOME KEYS...: starts the program with that home, puts the focus on
# 编辑框_浓度1 with its text selected, takes the window into $work/before.png, presses the keys
# and takes it into $work/after.png; then ends the program with Esc.
run_with_home() {
  HOME=$1 "$program" 2>"$work/program.log" &
  program_pid=$!
  extra_cleanup='kill $program_pid 2>/dev/null'
  window=$(window_of "$program_pid")
  [ -n "$window" ] || fail "no window appeared"
  xdotool windowfocus --sync "$window" key --delay 20 Tab Tab ctrl+a
  capture_settled "$window" "$work/before.png" || fail "the window never settled"
  shift
  xdotool key --delay 20 "$@"
  capture_settled "$window" "$work/after.png" || fail "the window never settled after the keys"
  xdotool key Escape
  wait_for_exit "$program_pid"
  [ "$exit_status" = "0" ] || fail "the status after Esc is '$exit_status'"
}

start_xvfb || fail "no X server"
mkdir -p "$work/own" "$work/plain"
printf 'include "%%L"\n<dead_acute> <a> : "7"\n' >"$work/own/.XCompose"

run_with_home "$work/plain" 7
cp "$work/after.png" "$work/typed-7.png"
cmp -s "$work/before.png" "$work/typed-7.png" && fail "typing 7 changed nothing"

run_with_home "$work/own" dead_acute a
[ "$(compare -metric AE "$work/after.png" "$work/typed-7.png" null: 2>&1)" = "0" ] ||
  fail "with ~/.XCompose, dead acute and a did not type the 7 it maps them to"

run_with_home "$work/plain" dead_acute a
[ "$(compare -metric AE "$work/after.png" "$work/before.png" null: 2>&1)" = "0" ] ||
  fail "without a Compose file of the user's own, dead acute and a changed the window"
echo "A Compose file of the user's own types its sequences into the boxes; without one, a dead" \
  "key and a letter type nothing the boxes take"
