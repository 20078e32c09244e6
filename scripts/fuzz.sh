#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# The runs take a fixed time in all, whatever the number of targets: as long
# as fifteen targets of 20 s each take side by side on this machine (at most
# as many at once as it has build jobs), shared out evenly, so adding a
# target shortens each run instead of lengthening the step (each at least
# 10 s). FUZZ_STEP_SECONDS sets that time in all; FUZZ_SECONDS, when set, is
# the time of each target instead.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz -DZOV_UNITY="${ZOV_UNITY:-ON}" >/dev/null
cmake --build --preset fuzz -j "$(bash scripts/jobs.sh)" --target zov_fuzz_targets
shopt -s nullglob
targets=(build/fuzz/fuzz/*_fuzz)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi
# The targets run side by side (each is one process on one core), as many at
# once as the build had jobs; each one's output is printed in turn when it
# ends, and the script fails if any target found a fault.
jobs=$(bash scripts/jobs.sh)
count=${#targets[@]}
rounds=$(( (count + jobs - 1) / jobs ))
step="${FUZZ_STEP_SECONDS:-$(( 20 * ((15 + jobs - 1) / jobs) ))}"
seconds="${FUZZ_SECONDS:-$(( step / rounds ))}"
[ "$seconds" -lt 10 ] && seconds=10
echo "fuzz: $count targets, $jobs at once, ${seconds}s each"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
run_target() {
  local t="$1" name corpus seeds
  name=$(basename "$t")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="fuzz/seeds/$name"
  local args=("$corpus")
  [ -d "$seeds" ] && args+=("$seeds")
  "$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=0 "${args[@]}" >"$logs/$name.log" 2>&1
}
pids=()
names=()
failed=0
finish() {
  local i="$1"
  local rc=0
  wait "${pids[$i]}" || rc=$?
  echo "fuzz: ${names[$i]} for ${seconds}s"
  tail -n 3 "$logs/${names[$i]}.log"
  if [ "$rc" -ne 0 ]; then
    echo "fuzz: ${names[$i]} failed (exit $rc); its log:" >&2
    tail -n 60 "$logs/${names[$i]}.log" >&2
    failed=1
  fi
  # libFuzzer stops checking each input for leaks once inputs keep leaving
  # memory behind (a set or a store that grows from one input to the next);
  # a target must keep the check for its whole run.
  if grep -q "libFuzzer disabled leak detection" "$logs/${names[$i]}.log"; then
    echo "fuzz: ${names[$i]} lost its leak check: its inputs leave memory behind" >&2
    failed=1
  fi
}
next=0
for t in "${targets[@]}"; do
  if [ $(( ${#pids[@]} - next )) -ge "$jobs" ]; then
    finish "$next"
    next=$((next + 1))
  fi
  run_target "$t" &
  pids+=($!)
  names+=("$(basename "$t")")
done
while [ "$next" -lt "${#pids[@]}" ]; do
  finish "$next"
  next=$((next + 1))
done
exit "$failed"
