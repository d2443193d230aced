#!/bin/sh
# Prints the CPU time the program uses while its window sits idle under a private X server:
# user and system clock ticks from /proc/PID/stat over a number of seconds (default 5), and how
# often it woke up (its voluntary context switches).
#
# Usage: idle_cpu.sh ALCOHOL75 [SECONDS]
set -u
program=$1
seconds=${2:-5}
. "$(dirname "$0")/xvfb_session.sh"

# Fields 14 and 15 of /proc/PID/stat, counted after the command name in parentheses.
cpu_ticks() {
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

start_xvfb || exit 1
"$program" &
program_pid=$!
extra_cleanup='kill $program_pid 2>/dev/null'
[ -n "$(window_of "$program_pid")" ] || { echo "no window appeared"; exit 1; }
wakeups() {
  awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/status"
}

sleep 1
before=$(cpu_ticks "$program_pid")
woken_before=$(wakeups "$program_pid")
sleep "$seconds"
after=$(cpu_ticks "$program_pid")
woken_after=$(wakeups "$program_pid")
hz=$(getconf CLK_TCK)
echo "idle for ${seconds} s: $((after - before)) ticks of CPU time (1 tick = 1/$hz s)," \
  "$((woken_after - woken_before)) wake-ups; start-up used $before ticks"
