#!/usr/bin/env bash
# CI's cheap checks, run first so that a broken tree fails in seconds, not
# after the builds:
#   1. no committed conflict marker in any tracked file (needs only git);
#   2. the library ladder holds (scripts/check-layers.sh; text only), no
#      lambda sits inside a co_await expression (scripts/check-coawait.py),
#      no screen sends a call with callbacks but through the send helper
#      (scripts/check-screen-sends.py), every docs path that README.md,
#      assets/ or docs/ names exists (scripts/check-docs-paths.py), no table
#      row nor store record is kept by a raw pointer in a member or a static
#      (scripts/check-row-pointers.py), no number is rounded to an integer
#      by a bare cast (scripts/check-rounding-casts.py) and every test checks
#      something (scripts/check-test-asserts.py);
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

# The text checks read only the tree, one core each: they run beside the
# package install and the headers' compiles, and each one's output is printed
# whole once it has ended, so that no two interleave.
text_checks=(check-coawait check-screen-sends check-docs-paths check-row-pointers
  check-rounding-casts check-test-asserts)
text_logs=$(mktemp -d "${TMPDIR:-/tmp}/zov-check.XXXXXX")
trap 'rm -rf "$text_logs"' EXIT
text_pids=()
for name in "${text_checks[@]}"; do
  python3 "scripts/$name.py" >"$text_logs/$name.log" 2>&1 &
  text_pids+=("$!")
done

headers_status=0
{ bash scripts/install-deps.sh && bash scripts/check-headers.sh; } || headers_status=$?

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
