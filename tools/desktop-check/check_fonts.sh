#!/bin/sh
# The program on desktops without the fonts it needs, offered through a fontconfig file of our
# own: with Latin fonts only (DejaVu), and with no font at all. Each time it must say on stderr
# which Debian packages to install, still show its window and end with status 0 on Esc; with
# the machine's own fonts it says nothing.
#
# Usage: check_fonts.sh ALCOHOL75
# Exits with 77 (skipped) when Xvfb, xdotool or the DejaVu fonts are missing.
set -u
program=$1
dejavu=/usr/share/fonts/truetype/dejavu

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is missing"; exit 77; }
done
[ -d "$dejavu" ] || { echo "SKIPPED: $dejavu is missing (package fonts-dejavu-core)"; exit 77; }
. "$(dirname "$0")/xvfb_session.sh"
work=$session_dir

fail() {
  echo "FAILED: $*"
  exit 1
}

# A fontconfig file that offers the fonts of one directory and nothing else.
write_config() {
  mkdir -p "$work/$1-fonts" "$work/$1-cache"
  cat >"$work/$1.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$2</dir>
  <cachedir>$work/$1-cache</cachedir>
</fontconfig>
CONF
}

# Runs the program with the fontconfig file $1 (empty: the machine's own), closes it with Esc
# and leaves what it said in $work/said.
run_with_fonts() {
  if [ -n "$1" ]; then
    FONTCONFIG_FILE=$1 "$program" 2>"$work/said" &
  else
    "$program" 2>"$work/said" &
  fi
  program_pid=$!
  window=$(window_of "$program_pid")
  [ -n "$window" ] || fail "no window appeared; the program said: $(cat "$work/said")"
  xdotool windowfocus --sync "$window" key Escape
  wait_for_exit "$program_pid"
  [ "$exit_status" = "0" ] || fail "after Esc the status is '$exit_status'"
}

start_xvfb || fail "no X server"
extra_cleanup='kill $program_pid 2>/dev/null'
program_pid=""

write_config latin "$dejavu"
write_config none "$work/none-fonts"
for case in latin none; do
  run_with_fonts "$work/$case.conf"
  grep -q "apt install .*fonts-wqy-zenhei" "$work/said" ||
    fail "with the $case fonts nothing names the fonts to install; it said: $(cat "$work/said")"
  echo "$case fonts: $(cat "$work/said")"
done

run_with_fonts ""
if fc-list :lang=zh family | grep -q .; then
  [ ! -s "$work/said" ] || fail "with Chinese fonts installed it said: $(cat "$work/said")"
  echo "the machine's fonts: nothing said"
fi
