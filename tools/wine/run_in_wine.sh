#!/bin/sh
# Runs a Windows program under Wine in PREFIX (made by make_prefix.sh) on a private X screen of
# WxH pixels (tools/desktop-check/xvfb_session.sh), with the zh_CN.UTF-8 locale (code page 936).
# Standard input and output pass through; the exit status is the program's. The X server and the
# prefix's Wine server end with it, so nothing outlives the run.
# Exit status 77 when Wine is not installed.
#
# Usage: run_in_wine.sh PREFIX WxH PROGRAM [ARGUMENTS...]
set -u
. "$(dirname "$0")/../script_help.sh" && answer_help 3 "$@"
prefix=$1
screen=$2
shift 2
command -v wine >/dev/null || { echo "run_in_wine.sh: wine is not installed" >&2; exit 77; }
[ -f "$prefix/.alcohol75-ready" ] || { echo "run_in_wine.sh: no prefix at $prefix" >&2; exit 1; }

stop_wine() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null
  WINEPREFIX=$prefix wineserver -w 2>/dev/null
}
# A Wine server left by an interrupted run would hold the prefix's desktop; this run starts afresh.
stop_wine
xvfb_screen="${screen}x24"
. "$(dirname "$0")/../desktop-check/xvfb_session.sh"
extra_cleanup=stop_wine
start_xvfb </dev/null || exit 1

# A program that hangs is ended after five minutes (status 124), so a test fails instead of
# waiting for its own time limit.
WINEPREFIX=$prefix WINEDEBUG=-all LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 \
  WINEDLLOVERRIDES="winemenubuilder.exe=d" timeout -k 5 300 wine "$@"
exit $?
