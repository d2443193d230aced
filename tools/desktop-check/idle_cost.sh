# Shared by idle_cpu.sh and peer_bench.sh: what a running program costs while it sits idle.
# Source it, then call idle_cost PID SECONDS.

# User and system clock ticks of the whole process: fields 14 and 15 of /proc/PID/stat, counted
# after the command name in parentheses.
cpu_ticks() {
  sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# How often its threads went to sleep of their own accord, and so were woken again.
wakeups() {
  cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum }'
}

# Prints the ticks and wake-ups over SECONDS, and the ticks used before.
idle_cost() {
  idle_before=$(cpu_ticks "$1")
  idle_woken=$(wakeups "$1")
  sleep "$2"
  idle_after=$(cpu_ticks "$1")
  echo "idle for $2 s: $((idle_after - idle_before)) ticks of CPU time" \
    "(1 tick = 1/$(getconf CLK_TCK) s), $(($(wakeups "$1") - idle_woken)) wake-ups;" \
    "start-up used $idle_before ticks"
}
