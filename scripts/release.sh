#!/usr/bin/env bash
# What the README promises, checked as a player would meet it (a step of the
# test command, .ci/run):
#   1. the release preset builds whole, printing no warning: the client, the
#      development server, the tools and the benchmarks, in unity batches as
#      the dev build; beside that build
#      every batched source but a batch's first compiles alone through
#      clang's front end (-fsyntax-only, scripts/check-sources-alone.py), so a
#      source that compiles only beside a unity neighbour's includes fails here;
#   2. the README's main command, `bash scripts/run.sh --fast`, reaches the
#      home base's LoadEnd and exits 0;
#   3. the README's command of a scripted run, `bash scripts/run.sh --fast
#      --script FILE`, passes for the scripts whose header gives the client
#      (store.txt) or the development server (tutorial.txt) arguments of
#      their own, so that run.sh honours a script's header as CI does;
#   4. every other scripted run under assets/scripts/ passes against the
#      release client and the development server
#      (tests/app/script_run_test.sh), each within its own time limit, side
#      by side.
# A failure names the step, and for a scripted run the script and the line of
# the step that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >/dev/null
jobs=$(bash scripts/jobs.sh)
start=$(date +%s)
cmake --preset release -DZOV_UNITY=ON >/dev/null
# The lone pass needs only what the configure step wrote (the compile
# commands, the batches and their header lists), not the build's objects, so
# it runs beside the build at a lower priority: it takes the cores that the
# build's heavy last batches and its links leave idle, and the build keeps
# the rest.
alone_log=$(mktemp "${TMPDIR:-/tmp}/zov-alone.XXXXXX")
nice -n 10 python3 scripts/check-sources-alone.py build/release "$jobs" >"$alone_log" 2>&1 &
alone_pid=$!
if ! cmake --build --preset release -j "$jobs" 2>&1 | tee build/release/build-output.txt; then
  echo "release: the release build failed" >&2
  kill "$alone_pid" 2>/dev/null || true
  rm -f "$alone_log"
  exit 1
fi
# The build is warning-free (-Wall -Wextra): a warning fails the step.
if grep -q 'warning:' build/release/build-output.txt; then
  echo "release: the release build printed warnings:" >&2
  grep 'warning:' build/release/build-output.txt >&2
  exit 1
fi
echo "release: the release preset built ($(( $(date +%s) - start )) s, $jobs jobs)"
alone_status=0
wait "$alone_pid" || alone_status=$?
cat "$alone_log"
rm -f "$alone_log"
if [ "$alone_status" -ne 0 ]; then
  echo "release: a source compiles only beside its unity neighbours" >&2
  exit 1
fi
echo "release: the lone pass ended ($(( $(date +%s) - start )) s since the configure)"

client=$(find build/release -name zov-client -type f -perm -u+x | head -n 1)
server=$(find build/release -name zov-devserver -type f -perm -u+x | head -n 1)
work=$(mktemp -d "${TMPDIR:-/tmp}/zov-release.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The README's main command. A time limit above the client's own (--timeout,
# 120 s by default) catches a hang of the script itself.
start=$(date +%s)
set +e
timeout 300 bash scripts/run.sh --fast >"$work/run.out" 2>&1
status=$?
set -e
if [ "$status" -ne 0 ] || ! grep -q 'LoadEnd' "$work/run.out"; then
  echo "release: scripts/run.sh --fast failed (exit $status, LoadEnd $(grep -q LoadEnd "$work/run.out" && echo seen || echo not seen)); its last lines:" >&2
  tail -n 30 "$work/run.out" >&2
  exit 1
fi
echo "release: scripts/run.sh --fast reached the home base's LoadEnd ($(( $(date +%s) - start )) s)"

# A newcomer's scripted runs, as the README gives them: run.sh reads the
# script's header for the arguments the run needs (the stand-in store's
# products, a new account). One after the other: each run.sh configures and
# checks the build first.
through_run_sh=(assets/scripts/store.txt assets/scripts/tutorial.txt)
for script in "${through_run_sh[@]}"; do
  start=$(date +%s)
  set +e
  timeout 300 bash scripts/run.sh --fast --script "$script" >"$work/run-script.out" 2>&1
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "release: scripts/run.sh --fast --script $script failed (exit $status); its last lines:" >&2
    tail -n 30 "$work/run-script.out" >&2
    exit 1
  fi
  echo "release: scripts/run.sh --fast --script $script passed ($(( $(date +%s) - start )) s)"
done

# Every scripted run, at most $jobs at once. Each gets the client's own
# time-out (120 s) and an outer limit of 240 s; its output is kept apart and
# shown when it fails.
scripts=()
while IFS= read -r s; do
  case " ${through_run_sh[*]} " in *" $s "*) continue ;; esac
  scripts+=("$s")
done < <(find assets/scripts -name '*.txt' | sort)
if [ ${#scripts[@]} -eq 0 ]; then
  echo "release: no scripted run under assets/scripts/" >&2
  exit 1
fi
start=$(date +%s)
run_one() {
  local script=$1 out
  out="$work/$(basename "$script" .txt)"
  timeout 240 bash tests/app/script_run_test.sh "$client" "$server" "$script" >"$out.out" 2>&1
  echo $? >"$out.rc"
}
export -f run_one
export client server work
printf '%s\n' "${scripts[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}
failed=0
for script in "${scripts[@]}"; do
  out="$work/$(basename "$script" .txt)"
  rc=$(cat "$out.rc")
  if [ "$rc" -eq 0 ]; then
    echo "release: $script passed"
    continue
  fi
  failed=$((failed + 1))
  # The client prints the failed step as "script: line N: ..." and exits 5;
  # 124 is the outer limit's.
  step=$(grep -o 'script: line [0-9]*: .*' "$out.out" | tail -n 1 || true)
  case "$rc" in
    5) echo "release: $script failed at ${step:-a step it did not print}" >&2 ;;
    124) echo "release: $script did not end within 240 s${step:+ (last step: $step)}" >&2 ;;
    *) echo "release: $script failed: zov-client exited $rc before its steps ended${step:+ (last step: $step)}" >&2 ;;
  esac
  sed 's/^/  /' "$out.out" >&2
done
if [ "$failed" -ne 0 ]; then
  echo "release: $failed of ${#scripts[@]} scripted runs failed" >&2
  exit 1
fi
echo "release: ${#scripts[@]} scripted runs passed ($(( $(date +%s) - start )) s)"
