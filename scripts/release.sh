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
#      their own, so that run.sh honours a script's header as CI does; each
#      scripted run ends holding the development account's resources and gold;
#   4. every other command the README gives: --field, --field --dispatch
#      (its departure and arrival), --new-account, --data DIR
#      twice (the second downloads nothing), --dev with that folder, the developer tools' build and
#      runs, and a scripted window run under a virtual display;
#   5. every other scripted run under assets/scripts/ passes against the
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

# Every other command the README gives a newcomer, run as written (with
# --fast, which the README offers for every run, so CI stays short): a
# command that fails, or that no longer prints what the README says it
# prints, fails this step. Each one's output is kept apart and its last
# lines shown when it fails.
readme_run() {
  local label=$1
  shift
  local began status
  began=$(date +%s)
  set +e
  timeout 300 "$@" >"$work/readme.out" 2>&1
  status=$?
  set -e
  if [ "$status" -ne 0 ]; then
    echo "release: the README's $label failed (exit $status); its last lines:" >&2
    tail -n 30 "$work/readme.out" >&2
    exit 1
  fi
  readme_seconds=$(( $(date +%s) - began ))
}
# readme_says LABEL TEXT...: the last command printed a line with each TEXT.
readme_says() {
  local label=$1 text
  shift
  for text in "$@"; do
    if ! grep -qF -- "$text" "$work/readme.out"; then
      echo "release: the README's $label printed no line with '$text'; its last lines:" >&2
      tail -n 30 "$work/readme.out" >&2
      exit 1
    fi
  done
}
# readme_never LABEL TEXT...: the last command printed no line with any TEXT.
readme_never() {
  local label=$1 text
  shift
  for text in "$@"; do
    if grep -qF -- "$text" "$work/readme.out"; then
      echo "release: the README's $label printed '$text':" >&2
      grep -F -- "$text" "$work/readme.out" >&2
      exit 1
    fi
  done
}

readme_run "--field" bash scripts/run.sh --fast --field
readme_says "--field" "field: LoadEnd" "field objects loaded" "field: followed fleet"
echo "release: scripts/run.sh --fast --field reached the map and followed a fleet ($readme_seconds s)"

readme_run "--field --dispatch 105:100" bash scripts/run.sh --fast --field --dispatch 105:100
readme_says "--field --dispatch 105:100" "dispatch: fleet" "left for 105:100, arriving in" "arrived at 105:100"
echo "release: scripts/run.sh --fast --field --dispatch 105:100 departed and arrived ($readme_seconds s)"

readme_run "--new-account" bash scripts/run.sh --fast --new-account
readme_says "--new-account" "scene TutorialCinematic" "web TutorialFirstReward" "LoadEnd"
echo "release: scripts/run.sh --fast --new-account went through the opening to the home base ($readme_seconds s)"

# `--data DIR` twice: the first run patches, the second asks and downloads
# nothing and has no new header to save.
readme_run "first --data run" bash scripts/run.sh --fast --data "$work/data"
readme_says "first --data run" "patch start" "patch finished" "patch header saved" "LoadEnd"
first_data=$readme_seconds
readme_run "second --data run" bash scripts/run.sh --fast --data "$work/data"
readme_says "second --data run" "LoadEnd"
readme_never "second --data run" "popup patch" "patch start" "patch progress" "patch header saved"
echo "release: scripts/run.sh --fast --data DIR twice: the second downloaded nothing ($first_data s, $readme_seconds s)"

# `--dev` as the README gives it: the data folder of the runs above holds the
# device's UUID a start-up stored, and the development sequence logs in with
# it and runs to Finish.
readme_run "--dev --data DIR" bash scripts/run.sh --fast --dev --data "$work/data" --seconds 5
readme_says "--dev --data DIR" "zov-client: Finish"
echo "release: scripts/run.sh --fast --dev --data DIR ran the development sequence to Finish ($readme_seconds s)"

# The developer tools, built and run as the README gives them.
readme_run "tools' build" bash -c 'cmake --preset release >/dev/null && cmake --build --preset release --target zov-tools zov-bundle-tool'
tools=$(find build/release -name zov-tools -type f -perm -u+x | head -n 1)
bundle_tool=$(find build/release -name zov-bundle-tool -type f -perm -u+x | head -n 1)
readme_run "zov-tools --help" "$tools" --help
readme_says "zov-tools --help" "anim-viewer" "object-viewer" "particle-editor"
for tool in anim-viewer object-viewer particle-editor; do
  readme_run "zov-tools $tool" "$tools" "$tool"
done
readme_says "zov-tools particle-editor" "saved "
if ! git diff --quiet -- assets/tools_project; then
  echo "release: zov-tools particle-editor changed the committed project:" >&2
  git diff --stat -- assets/tools_project >&2
  exit 1
fi
readme_run "zov-bundle-tool --out DIR" "$bundle_tool" --out "$work/bundles"
if [ -z "$(find "$work/bundles" -type f | head -n 1)" ]; then
  echo "release: zov-bundle-tool --out DIR wrote no file" >&2
  exit 1
fi
readme_run "zov-devserver --help" "$server" --help
echo "release: the README's developer tools built and ran"

# A window run with a script ends by itself with the script's verdict; under
# a virtual display where one is installed.
if command -v xvfb-run >/dev/null 2>&1; then
  readme_run "--window --script" xvfb-run -a -s "-screen 0 1000x1400x24" \
    bash scripts/run.sh --fast --window --script assets/scripts/home_base_speed_up.txt
  readme_says "--window --script" "script: all "
  echo "release: scripts/run.sh --fast --window --script ran in a virtual display ($readme_seconds s)"
else
  echo "release: no virtual display (xvfb-run) installed: the window run is left out"
fi

# A newcomer's scripted runs, as the README gives them: run.sh reads the
# script's header for the arguments the run needs (the stand-in store's
# products, a new account). One after the other: each run.sh configures and
# checks the build first.
through_run_sh=(assets/scripts/store.txt assets/scripts/tutorial.txt)
# Every scripted run ends holding the development account's resources and
# gold, as tests/app/script_run_test.sh checks for the others.
holds="script: the player holds $(python3 tests/app/sample_holdings.py)"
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
  if ! grep -qF -- "$holds" "$work/run-script.out"; then
    echo "release: scripts/run.sh --fast --script $script did not end with '$holds'; its last lines:" >&2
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
