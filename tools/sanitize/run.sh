#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/ and
# runs the whole test suite there. Any report fails the run.
#
# Usage: tools/sanitize/run.sh   (from anywhere; it works in the project root)
set -eu
. "$(dirname "$0")/../script_help.sh" && answer_help 0 "$@"
cd "$(dirname "$0")/../.."
cmake -S . -B build-sanitize -DALCOHOL75_SANITIZE=ON -DALCOHOL75_BENCHMARKS=OFF
cmake --build build-sanitize -j2
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitize/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure -j2 --timeout 600
