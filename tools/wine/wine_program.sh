#!/bin/sh
# Runs a Windows program under Wine in PREFIX (made by make_prefix.sh) on the X server that
# DISPLAY names, with the zh_CN.UTF-8 locale (code page 936). It becomes the Wine process itself
# (exec), so its process id is the one that the program's X windows carry in _NET_WM_PID, and its
# exit status is the program's: close_stress.sh runs alcohol75.exe so.
#
# Usage: wine_program.sh PREFIX PROGRAM [ARGUMENTS...]
set -u
. "$(dirname "$0")/../script_help.sh" && answer_help 2 "$@"
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
export WINEDLLOVERRIDES="winemenubuilder.exe=d"
exec wine "$@"
