#!/usr/bin/env bash
# One shard of a test program, a CTest test of its own (cmake/ZovLibrary.cmake,
# ZOV_TEST_SHARDS): runs every TOTAL-th case of PROGRAM from INDEX in one
# process. It prints what ran ("[==========] N tests from M test suites ran."
# and the passed count, which scripts/test.sh adds up) and, when the shard
# fails, each failed case's own lines (its last 200), the case a crash or a
# hang stopped in, and what the program printed after its cases (a leak
# report at exit), so the failure is named however long the shard's output.
#
# Usage: run_shard.sh PROGRAM INDEX TOTAL [GoogleTest arguments]
set -u
program=$1
index=$2
total=$3
shift 3
log=$(mktemp "${TMPDIR:-/tmp}/zov-shard.XXXXXX")
trap 'rm -f "$log"' EXIT
# A shard past its time limit (ZOV_SHARD_TIMEOUT seconds, below CTest's 300,
# which would kill the shard unheard) is stopped here, so the case it hung in
# is still named.
#
# The sanitizers' symbolizer reads the debug information of every loaded
# library the first time it names a frame, and it names frames at every exit,
# to match the leak suppressions: 1 to 2 CPU-seconds a process. So a shard
# runs without it, and one that fails with a sanitizer's report runs again
# with it, so that the report it prints names its functions and lines.
options=${ASAN_OPTIONS:-}
run() {
  GTEST_TOTAL_SHARDS=$total GTEST_SHARD_INDEX=$index ASAN_OPTIONS="$1" \
    timeout --kill-after=5 "${ZOV_SHARD_TIMEOUT:-280}" "$program" "${@:2}" >"$log" 2>&1
}
run "${options:+$options:}symbolize=0" "$@"
status=$?
name=$(basename "$program")
shard="$name shard $((index + 1)) of $total"
if [ "$status" -ne 0 ] && grep -qE 'ERROR: (Address|Leak)Sanitizer' "$log"; then
  first=$(mktemp "${TMPDIR:-/tmp}/zov-shard.XXXXXX")
  cp "$log" "$first"
  echo "$shard: a sanitizer's report; the shard runs again to name its frames"
  run "$options" "$@"
  # The shard failed whatever the second run does; a second run that passed
  # leaves the first run's report, unnamed, to print.
  [ $? -eq 0 ] && cp "$first" "$log"
  rm -f "$first"
fi

if [ "$status" -eq 0 ]; then
  grep -E '^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran\.' "$log" | tail -n 1
  grep -E '^\[  (PASSED|SKIPPED) +\]' "$log"
  exit 0
fi

# Each case's lines, from its "[ RUN      ]" to its verdict: a failed case's
# are printed, a passed case's dropped; a case with no verdict at the end is
# the one the process stopped in. The lines after the last case (the
# summary, a report at exit) are printed as they are.
awk -v shard="$shard" -v status="$status" '
  function flush(n,    i, from) {
    from = n > 200 ? n - 199 : 1
    if (from > 1) print "  ... (" from - 1 " lines of the case before these)"
    for (i = from; i <= n; i++) print buf[i]
  }
  /^\[ RUN      \] / { running = substr($0, 14); n = 0; buf[++n] = $0; after = 0; next }
  running != "" && /^\[       OK \] / { running = ""; n = 0; next }
  running != "" && /^\[  SKIPPED \] / { running = ""; n = 0; next }
  running != "" && /^\[  FAILED  \] / { buf[++n] = $0; flush(n); running = ""; n = 0; next }
  running != "" { buf[++n] = $0; next }
  { tail[++after] = $0 }
  END {
    if (running != "") {
      flush(n)
      print shard ": stopped in " running " (exit " status "); the cases after it in this shard did not run"
    }
    for (i = 1; i <= after; i++) print tail[i]
    print shard ": failed (exit " status ")"
  }' "$log"
exit 1
