#!/bin/sh
# How the cost of typing grows with the text: the driver types N digits after the 1000 in the
# 75° volume box, then pastes the same N digits there; prints the seconds each run took (start
# and close of the program included) and, for typing, the microseconds per digit.
#
# Usage: typing_cost.sh ALCOHOL75_DRIVE [N...]   (default N: 1000 2000 4000 8000)
set -eu
. "$(dirname "$0")/../script_help.sh" && answer_help 1 "$@"
drive=$1
shift
[ $# -gt 0 ] || set -- 1000 2000 4000 8000
now() { date +%s.%N; }
# Runs the script on stdin; prints the seconds, or fails if the box does not end up holding all.
timed_run() {
  start=$(now)
  box=$("$drive" | grep '^编辑框_体积2: ')
  end=$(now)
  length=$(printf '%s' "$box" | sed 's/^[^"]*"\([0-9]*\)".*/\1/' | tr -d '\n' | wc -c)
  if [ "$length" -ne $((4 + n)) ]; then
    echo "the box holds $length digits, not $((4 + n))" >&2
    exit 1
  fi
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }'
}
printf '%8s %9s %14s %9s\n' digits type_s type_us/digit paste_s
for n in "$@"; do
  text=$(head -c "$n" /dev/zero | tr '\0' '7')
  type_s=$(printf 'click 编辑框_体积2\nkey End\ntype %s\ndump\n' "$text" | timed_run)
  paste_s=$(printf 'click 编辑框_体积2\nkey End\npaste %s\ndump\n' "$text" | timed_run)
  awk -v n="$n" -v t="$type_s" -v p="$paste_s" \
    'BEGIN { printf "%8d %9.3f %14.2f %9.3f\n", n, t, t * 1e6 / n, p }'
done
