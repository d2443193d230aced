#!/bin/sh
# alcohol75 beside its peers, each measured by desktop-bench under the same private X server: a
# bare SDL2 window of the same size (bare-sdl-window, which presents only the changed rectangle,
# and again presenting its whole surface) and xcalc. At 1024x768: first complete picture, the CPU
# time used until then, key press to the last pixel it changed anywhere in the window (for
# alcohol75 the result line, repainted after the box) and peak memory, medians of LAUNCHES
# launches each (default 15), then alcohol75's idle cost over 5 s. Then under a second X server,
# of 3840x2160, the same again, of which only peak memory goes into the table. Prints a table
# and the ratios of alcohol75 to the bare window and to xcalc.
#
# The launches are made in ROUNDS rounds (default: as many as launches, one launch of each program
# a round), each of which measures every program in turn: the speed of a shared machine drifts
# from second to second, and a ratio is worked out within each round, where the programs ran at
# nearly the same time. The table gives the median of the rounds'
# medians, and each ratio the median of the rounds' ratios.
#
# Usage: peer_bench.sh ALCOHOL75 BARE_SDL_WINDOW DESKTOP_BENCH [LAUNCHES [ROUNDS]]
#   e.g. tools/desktop-check/peer_bench.sh build/frontend/alcohol75 \
#          build/tools/desktop-check/bare-sdl-window build/tools/desktop-check/desktop-bench 3
#
# Exits with 1 when a program could not be measured, 77 when Xvfb or xdotool is missing.
# The keys (a digit, then Backspace; the digits are timed) go to alcohol75's 75° volume box, after
# a click into it; the bare window changes a rectangle of the same place and size; xcalc shows
# them in its display. Figures vary with the load of the machine, so ratios come from one run
# only.
set -u
. "$(dirname "$0")/../script_help.sh" && answer_help 3 "$@"
program=$1
bare=$2
bench=$3
launches=${4:-15}
rounds=${5:-$launches}
per_round=$(((launches + rounds - 1) / rounds))

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing; no figures"; exit 77; }
done
. "$(dirname "$0")/xvfb_session.sh"
. "$(dirname "$0")/idle_cost.sh"
results=$session_dir/results
: >"$results"
keys="--keys 5,BackSpace"

# measure NAME SCREEN BENCH_OPTIONS... -- COMMAND...: runs desktop-bench, shows what it prints and
# keeps its summary as a line "NAME SCREEN ROUND window=... paint_ms=... ..." in the results.
measure() {
  measured=$1
  measured_on=$2
  shift 2
  for attempt in 1 2; do
    echo
    if "$bench" --launches "$per_round" "$@" >"$session_dir/out" 2>&1; then
      grep -v '^summary ' "$session_dir/out"
      echo "$measured $measured_on $round $(sed -n 's/^summary //p' "$session_dir/out")" \
        >>"$results"
      return
    fi
    cat "$session_dir/out"
    echo "desktop-bench failed (attempt $attempt of 2)"
  done
  failed=1
}

# The values of FIELD (e.g. paint_ms) for NAME at SCREEN, as "ROUND VALUE" lines.
values() {
  awk -v name="$1" -v screen="$2" -v field="$3" '$1 == name && $2 == screen {
    for (i = 4; i <= NF; ++i) if (index($i, field "=") == 1) print $3, substr($i, length(field) + 2)
  }' "$results"
}

# The median of the numbers read, one a line; nothing for none.
median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR > 0) print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median over the rounds of FIELD for NAME at SCREEN, or nothing.
result() {
  values "$1" "$2" "$3" | awk '{ print $2 }' | median
}

# ratio_of NAME OTHER FIELD: the median over the rounds at 1024x768 of NAME's FIELD divided by
# OTHER's in the same round, with two decimals, or "n/a".
ratio_of() {
  values "$2" 1024x768 "$3" >"$session_dir/other"
  values "$1" 1024x768 "$3" | awk -v other="$session_dir/other" '
    BEGIN { while ((getline line < other) > 0) { split(line, f, " "); below[f[1]] = f[2] } }
    $2 > 0 && below[$1] > 0 { print $2 / below[$1] }' | median |
    awk '{ found = 1; printf "%.2f\n", $1 } END { if (!found) print "n/a" }'
}

measure_screen() {
  screen=$1
  xvfb_screen=${screen}x24
  start_xvfb || exit 1
  round=1
  while [ "$round" -le "$rounds" ]; do
    echo
    echo "== X server $DISPLAY, ${screen}x24, round $round of $rounds, $per_round launches of each =="
    measure alcohol75 "$screen" --click 410,175 $keys -- "$program"
    size=$(values alcohol75 "$screen" window | awk 'NR == 1 { print $2 }')
    measure bare "$screen" $keys -- "$bare" --size "${size:-529x296}"
    [ "$screen" = 1024x768 ] &&
      measure bare-whole "$screen" $keys -- "$bare" \
        --size "${size:-529x296}" --whole
    if command -v xcalc >/dev/null 2>&1; then
      measure xcalc "$screen" $keys -- xcalc
    else
      echo
      echo "xcalc missing (Debian packages x11-apps and xfonts-base): no comparison with it"
    fi
    round=$((round + 1))
  done
  [ "$screen" = 1024x768 ] && measure_idle
  stop_xvfb
}

measure_idle() {
  "$program" &
  program_pid=$!
  extra_cleanup='kill $program_pid 2>/dev/null'
  if [ -n "$(window_of "$program_pid")" ]; then
    sleep 1
    idle=$(idle_cost "$program_pid" 5)
  else
    idle="no window appeared"
  fi
  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  extra_cleanup=":"
}

print_table() {
  echo
  echo "== medians of $rounds rounds of $per_round launches each (noisy: the machine's load varies) =="
  printf '%-28s %12s %12s %14s %14s %14s\n' "" "first picture" "CPU to it" "key to answer" \
    "peak 1024x768" "peak 3840x2160"
  for name in alcohol75 bare bare-whole xcalc; do
    case $name in
      alcohol75) label="alcohol75" ;;
      bare) label="bare SDL2 window" ;;
      bare-whole) label="bare SDL2, whole surface" ;;
      xcalc) label="xcalc" ;;
    esac
    [ -n "$(result "$name" 1024x768 window)$(result "$name" 3840x2160 window)" ] || continue
    awk -v label="$label" -v paint="$(result "$name" 1024x768 paint_ms)" \
      -v cpu="$(result "$name" 1024x768 cpu_ms)" -v key="$(result "$name" 1024x768 key_ms)" \
      -v small="$(result "$name" 1024x768 peak_kib)" -v big="$(result "$name" 3840x2160 peak_kib)" '
      function ms(v) { return v == "" || v < 0 ? "-" : sprintf("%.1f ms", v) }
      function fine(v) { return v == "" || v < 0 ? "-" : sprintf("%.2f ms", v) }
      function mib(v) { return v == "" || v < 0 ? "-" : sprintf("%.1f MiB", v / 1024) }
      BEGIN { printf "%-28s %12s %12s %14s %14s %14s\n", label, ms(paint), ms(cpu), fine(key),
                     mib(small), mib(big) }'
  done
  echo
  echo "alcohol75 / bare SDL2 window, first picture:        $(ratio_of alcohol75 bare paint_ms)"
  echo "alcohol75 / bare SDL2 window, CPU to first picture: $(ratio_of alcohol75 bare cpu_ms)"
  echo "alcohol75 / xcalc, key to answer:                   $(ratio_of alcohol75 xcalc key_ms)"
  echo "alcohol75 at 1024x768, $idle"
}

idle="not measured"
failed=0
measure_screen 1024x768
measure_screen 3840x2160
print_table
exit "$failed"
