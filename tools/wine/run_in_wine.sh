#!/bin/sh
# run_in_wine.sh PREFIX WxH PROGRAM [ARGUMENTS...]: runs a Windows program under Wine in PREFIX
# (made by make_prefix.sh) on an X screen of that size, with the zh_CN.UTF-8 locale (code page
# 936). Standard input and output pass through; the exit status is the program's.
#
# Alone, the run has a private X server, and the X server and the prefix's Wine server end with
# it. With ALCOHOL75_WINE_SESSION=DIR, runs one after another share one X server and one Wine
# server, kept in DIR, as long as they ask for the same screen: the servers start once, which is
# most of a run's time. The Wine server then ends 60 s after its last program, or when stopped
# (wineserver -k), and the X server with it.
# Exit status 77 when Wine is not installed.
set -u
prefix=$1
screen=$2
shift 2
command -v wine >/dev/null || { echo "run_in_wine.sh: wine is not installed" >&2; exit 77; }
[ -f "$prefix/.alcohol75-ready" ] || { echo "run_in_wine.sh: no prefix at $prefix" >&2; exit 1; }
export WINEPREFIX="$prefix" WINEDEBUG=-all LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

stop_wine_server() {
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
}

# start_x DIR [-terminate]: an Xvfb of the screen size that picks a free display itself; DIR/display
# gets the display once the server accepts connections.
start_x() {
  rm -f "$1/display"
  setsid Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp ${2:-} 3>"$1/display" \
    </dev/null >/dev/null 2>&1 &
  echo $! >"$1/xvfb"
  while ! grep -q '^[0-9]' "$1/display" 2>/dev/null; do
    kill -0 "$(cat "$1/xvfb")" 2>/dev/null || { echo "run_in_wine.sh: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
  done
}

session=${ALCOHOL75_WINE_SESSION:-}
if [ -n "$session" ]; then
  mkdir -p "$session"
  alive=no
  if [ -f "$session/display" ] && [ "$(cat "$session/screen" 2>/dev/null)" = "$screen" ] &&
     kill -0 "$(cat "$session/xvfb" 2>/dev/null)" 2>/dev/null; then
    alive=yes
  fi
  if [ $alive = no ]; then
    [ -f "$session/xvfb" ] && kill "$(cat "$session/xvfb")" 2>/dev/null
    stop_wine_server
    # Ends by itself once its last client, the Wine desktop, has gone.
    start_x "$session" -terminate
    echo "$screen" >"$session/screen"
    DISPLAY=:$(head -n 1 "$session/display") wineserver -p60
  fi
  DISPLAY=:$(head -n 1 "$session/display") wine "$@"
  exit $?
fi

stop_wine_server
work=$(mktemp -d)
start_x "$work"
DISPLAY=:$(head -n 1 "$work/display") wine "$@"
status=$?
stop_wine_server
kill "$(cat "$work/xvfb")" 2>/dev/null
rm -rf "$work"
exit $status
