#!/bin/sh
# Prints the CPU time the program uses while its window sits idle under a private X server:
# user and system clock ticks from /proc/PID/stat over a number of seconds (default 5), and how
# often it woke up (its threads' voluntary context switches).
#
# Usage: idle_cpu.sh ALCOHOL75 [SECONDS]
#   e.g. tools/desktop-check/idle_cpu.sh build/frontend/alcohol75
set -u
. "$(dirname "$0")/../script_help.sh" && answer_help 1 "$@"
program=$1
seconds=${2:-5}
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/idle_cost.sh"

start_xvfb || exit 1
"$program" &
program_pid=$!
extra_cleanup='kill $program_pid 2>/dev/null'
[ -n "$(window_of "$program_pid")" ] || { echo "no window appeared"; exit 1; }
sleep 1
idle_cost "$program_pid" "$seconds"
