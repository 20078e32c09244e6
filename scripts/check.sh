#!/usr/bin/env bash
# CI's cheap checks, run first so that a broken tree fails in seconds, not
# after the builds:
#   1. no committed conflict marker in any tracked file (needs only git);
#   2. the library ladder holds (scripts/check-layers.sh; text only), no
#      lambda sits inside a co_await expression (scripts/check-coawait.py),
#      no source sends a call with callbacks but through the send helper
#      (scripts/check-screen-sends.py), every docs path that README.md,
#      assets/ or docs/ names exists (scripts/check-docs-paths.py), no table
#      row nor store record is kept by a raw pointer in a member or a static
#      (scripts/check-row-pointers.py), no float is converted to an integer
#      bare (scripts/check-rounding-casts.py), a component's subscription that
#      calls into it ends with it (scripts/check-owned-subscriptions.py; these
#      four read the code's syntax through libclang, and
#      scripts/test-syntax-checks.py tests them on their fixtures) and every
#      test checks something
#      (scripts/check-test-asserts.py), and every X button of the templates
#      has a gray scaler (scripts/check-gray-scalers.py);
#   3. every header under src/ compiles on its own (scripts/check-headers.sh;
#      it needs the compiler and the dependency headers, so it installs them
#      first).
set -euo pipefail
cd "$(dirname "$0")/.."

# Lines as git writes them around a conflict: "<<<<<<< ours", a lone
# "=======", ">>>>>>> theirs" (a CR before the end of line counts too).
if git grep -nI -E $'^(<<<<<<<( |\r?$)|=======\r?$|>>>>>>>( |\r?$))' -- . ; then
  echo "check: conflict markers in the tracked files above" >&2
  exit 1
fi
echo "check: no conflict markers"

bash scripts/check-layers.sh

# The text checks read only the tree (the first four one core each): they
# run beside the package install and the headers' compiles, and each one's
# output is printed whole once it has ended, so that no two interleave.
text_logs=$(mktemp -d "${TMPDIR:-/tmp}/zov-check.XXXXXX")
trap 'rm -rf "$text_logs"' EXIT
text_pids=()
start_checks() {
  for name in "$@"; do
    text_checks+=("$name")
    python3 "scripts/$name.py" >"$text_logs/$name.log" 2>&1 &
    text_pids+=("$!")
  done
}
text_checks=()
start_checks check-coawait check-docs-paths check-test-asserts check-gray-scalers

# The four syntax checks (sends, row pointers, rounding, owned subscriptions) read the code
# through libclang's bindings, which the packages bring: they start once
# those are in, beside the headers' compiles, and share one parse of the tree
# (scripts/cpp_syntax.py, over every core): the first to start parses, the
# others wait for its cache. test-syntax-checks runs them over their fixtures.
headers_status=0
if bash scripts/install-deps.sh; then
  start_checks check-screen-sends check-row-pointers check-rounding-casts check-owned-subscriptions test-syntax-checks
  bash scripts/check-headers.sh || headers_status=$?
else
  headers_status=$?
fi

text_status=0
for i in "${!text_checks[@]}"; do
  status=0
  wait "${text_pids[$i]}" || status=$?
  cat "$text_logs/${text_checks[$i]}.log"
  if [ "$status" -ne 0 ]; then
    echo "check: ${text_checks[$i]} failed (exit $status)" >&2
    text_status=$status
  fi
done
[ "$headers_status" -eq 0 ] || exit "$headers_status"
exit "$text_status"
