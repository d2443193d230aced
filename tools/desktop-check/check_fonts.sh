#!/bin/sh
# The program on desktops without the fonts it needs, offered through a fontconfig file of our
# own: with Latin fonts only (DejaVu), and with no font at all. Each time it must say on stderr
# which Debian packages to install, still show its window and end with status 0 on Esc; with
# the machine's own fonts it says nothing. Each case runs twice: the second run must take the
# font lookup's answer from the cache the first one left (in a cache directory of the check's)
# and behave the same.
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
  mkdir -p "$work/$1-fonts" "$work/$1-cache" "$work/conf"
  cat >"$work/conf/$1.conf" <<CONF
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

# The settings are made before the X server starts: a file changed as the lookup begins keeps
# its answer out of the cache.
write_config latin "$dejavu"
write_config none "$work/none-fonts"
export XDG_CACHE_HOME="$work/cache"
cache_file=$XDG_CACHE_HOME/alcohol75/font-lookup

start_xvfb || fail "no X server"
extra_cleanup='kill $program_pid 2>/dev/null'
program_pid=""

# check_twice CASE CONFIG CHECK: runs the program twice with the fontconfig file CONFIG and
# requires CHECK of what it said each time; the second time the cache must answer (a new
# lookup would have replaced the cache file).
check_twice() {
  rm -f "$cache_file"
  run_with_fonts "$2"
  $3 || fail "with the $1 fonts it said: $(cat "$work/said")"
  [ -f "$cache_file" ] || fail "with the $1 fonts no answer was kept"
  kept=$(stat -c %i "$cache_file")
  run_with_fonts "$2"
  $3 || fail "with the $1 fonts, taken from the cache, it said: $(cat "$work/said")"
  [ "$(stat -c %i "$cache_file")" = "$kept" ] || fail "with the $1 fonts the cache was not used"
  echo "$1 fonts, twice: $(cat "$work/said")"
}
names_packages() { grep -q "apt install .*fonts-wqy-zenhei" "$work/said"; }
says_nothing() { [ ! -s "$work/said" ]; }

check_twice latin "$work/conf/latin.conf" names_packages
check_twice none "$work/conf/none.conf" names_packages
if fc-list :lang=zh family | grep -q .; then
  check_twice "machine's" "" says_nothing
fi
