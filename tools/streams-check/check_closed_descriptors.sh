#!/bin/sh
# Our programs started with standard input, output or error closed, and with an output that
# cannot take anything (/dev/full); the window also without a desktop, told a hostile driver
# name. A program that opened a file on a closed standard descriptor would read its script from
# it or write its output into it: the font it keeps open, say. Each run is given fontconfig's
# configuration of our own, whose only font is a copy of the bitmap font, so that the machine's
# fonts are never at risk, and the copy must come out unchanged.
#
# Usage: check_closed_descriptors.sh tools CALC DRIVE FONT_LOOKUP
#        check_closed_descriptors.sh window ALCOHOL75
# Exits with 77 (skipped) when the bitmap font, or for the window Xvfb or xdotool, is missing.
set -u
. "$(dirname "$0")/../script_help.sh" && answer_help 2 "$@"
mode=$1
shift
font=/usr/share/fonts/X11/misc/wenquanyi_9pt.pcf
[ -f "$font" ] || { echo "SKIPPED: $font is missing (package xfonts-wqy)"; exit 77; }
if [ "$mode" = window ]; then
  for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is missing"; exit 77; }
  done
  . "$(dirname "$0")/../desktop-check/xvfb_session.sh"
  work=$session_dir
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi
failures=0

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

mkdir -p "$work/fonts" "$work/cache"
cp "$font" "$work/fonts/"
copy=$work/fonts/$(basename "$font")
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
FONTCONFIG_FILE=$work/fonts.conf
export FONTCONFIG_FILE

font_intact() {
  cmp -s "$font" "$copy" || fail "$1: the font was written to"
  cp "$font" "$copy"
}

# run NAME STATUS STDOUT STDERR REDIRECTION PROGRAM ARGUMENTS...: runs the program with the
# script $work/script on standard input and the redirection applied, and checks its status,
# what it wrote (a file's content; "-" for anything) and the font.
run() {
  name=$1 want_status=$2 want_out=$3 want_err=$4 redirection=$5
  shift 5
  rm -f "$work/out" "$work/err"
  case $redirection in
    0) "$@" <&- >"$work/out" 2>"$work/err" ;;
    1) "$@" <"$work/script" >&- 2>"$work/err" ;;
    2) "$@" <"$work/script" >"$work/out" 2>&- ;;
    full) "$@" <"$work/script" >/dev/full 2>"$work/err" ;;
  esac
  status=$?
  [ "$status" = "$want_status" ] || fail "$name: status $status, not $want_status"
  for stream in out err; do
    eval "want=\$want_$stream"
    [ "$want" = "-" ] && continue
    said=$(cat "$work/$stream" 2>/dev/null)
    [ "$said" = "$want" ] || fail "$name: std$stream is '$(echo "$said" | head -c 300)', not '$want'"
  done
  font_intact "$name"
}

check_tools() {
  calc=$1 drive=$2 lookup=$3
  result="可以得到：633.33 ml的75°酒精，需要添加：133.33 ml的水"
  cannot="alcohol75-calc: cannot write to standard output"
  : >"$work/script"
  run "calc, input closed" 0 "$result" "" 0 "$calc" --method 2 --volume 500
  run "calc, output closed" 3 - "$cannot" 1 "$calc" --method 2 --volume 500
  run "calc, error closed" 0 "$result" - 2 "$calc" --method 2 --volume 500
  run "calc, output full" 3 - "$cannot" full "$calc" --method 2 --volume 500
  run "calc --help, output full" 3 - "$cannot" full "$calc" --help

  # The driver's picture goes where the script says; /dev/stdout is the output itself.
  cannot="alcohol75-drive: cannot write to standard output"
  printf 'shot /dev/stdout\n' >"$work/script"
  run "drive, input closed" 3 "exit: 0" "error: line 1: the script cannot be read" 0 "$drive"
  run "drive, output closed" 4 - "$cannot" 1 "$drive"
  run "drive, output full" 4 - "error: line 1: cannot write '/dev/stdout'
$cannot" full "$drive"
  printf 'shot /dev/stderr\nfly\n' >"$work/script"
  run "drive, error closed" 3 "exit: 0" - 2 "$drive"

  # The lookup program answers on its output, and nothing else.
  : >"$work/script"
  run "font lookup, input closed" 0 - - 0 "$lookup" 12 ""
  grep -q "$copy" "$work/out" || fail "font lookup, input closed: the answer names no font"
  run "font lookup, output closed" 1 - - 1 "$lookup" 12 ""
  run "font lookup, error closed" 0 - - 2 "$lookup" 12 ""
  grep -q "$copy" "$work/out" || fail "font lookup, error closed: the answer names no font"
}

# The window keeps running: while it is up, each descriptor it was started without must be held
# on /dev/null, not on the font or the connection to the X server. Esc closes it with status 0.
check_window() {
  program=$1
  # Without a desktop it says why in one line, where a driver's name from the environment comes
  # escaped: a terminal must not take it for a command.
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER="$(printf 'x11\033]0;x\007')" "$program" \
    2>"$work/said"
  status=$?
  [ "$status" = 255 ] || fail "without a desktop: status $status, not 255"
  [ "$(wc -l <"$work/said")" = 1 ] || fail "without a desktop it said: $(cat "$work/said")"
  if tr -d '\n' <"$work/said" | LC_ALL=C grep -q '[[:cntrl:]]'; then
    fail "without a desktop it wrote control bytes: $(od -c "$work/said" | head -3)"
  fi
  start_xvfb || { echo "FAILED: no X server"; exit 1; }
  extra_cleanup='kill $program_pid 2>/dev/null'
  for descriptor in 0 1 2; do
    case $descriptor in
      0) "$program" <&- 2>"$work/said" & ;;
      1) "$program" >&- 2>"$work/said" & ;;
      2) "$program" 2>&- & ;;
    esac
    program_pid=$!
    window=$(window_of "$program_pid")
    if [ -z "$window" ]; then
      fail "descriptor $descriptor closed: no window appeared"
      kill "$program_pid" 2>/dev/null
      continue
    fi
    held=$(readlink "/proc/$program_pid/fd/$descriptor")
    [ "$held" = /dev/null ] || fail "descriptor $descriptor closed: it now holds '$held'"
    xdotool windowfocus --sync "$window" key Escape
    wait_for_exit "$program_pid"
    [ "$exit_status" = 0 ] || fail "descriptor $descriptor closed: after Esc the status is $exit_status"
    font_intact "window, descriptor $descriptor closed"
  done
}

case $mode in
  tools) check_tools "$@" ;;
  window) check_window "$@" ;;
esac
[ "$failures" = 0 ] || exit 1
echo "all runs as expected"
