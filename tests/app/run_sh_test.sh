#!/usr/bin/env bash
# scripts/run.sh's own checks, which come before anything heavy: a mistyped
# option is said at once with the options, before a build or a server; an
# option left without its value too; and a second run in the same checkout
# waits for the first one's build, saying so, instead of building beside it.
#
# Usage: run_sh_test.sh (from anywhere; it runs in the checkout it lies in).
set -uo pipefail
cd "$(dirname "$0")/../.."
work=$(mktemp -d "${TMPDIR:-/tmp}/zov-run-sh.XXXXXX")
holder=""
runner=""
cleanup() {
  [ -n "$runner" ] && kill -- -"$runner" 2>/dev/null
  [ -n "$holder" ] && kill -- -"$holder" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "run.sh test: $1"
  for f in "$work"/*.out "$work"/*.err; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done
  exit 1
}

# A mistyped option and an option without its value: said first and alone.
for args in "--bogus" "--fast --field --dispatch"; do
  read -r -a argv <<<"$args"
  bash scripts/run.sh "${argv[@]}" >"$work/bad.out" 2>"$work/bad.err"
  code=$?
  [ "$code" -eq 2 ] || fail "run.sh $args exited $code"
  case "$args" in
    --bogus) first="run: unknown option --bogus; run.sh takes --new-account and the client's options:" ;;
    *) first="run: --dispatch needs a value; the client's options:" ;;
  esac
  [ "$(head -n 1 "$work/bad.err")" = "$first" ] || fail "run.sh $args did not say so first"
  sed -n 2p "$work/bad.err" | grep -q '^usage: zov-client .*--gateway URL' || fail "run.sh $args listed no options"
  grep -q -- '--dispatch X:Y' "$work/bad.err" || fail "run.sh $args listed not every option"
  [ ! -s "$work/bad.out" ] || fail "run.sh $args printed on standard output"
  ! grep -q "checking the build\|configuring\|development server" "$work/bad.err" ||
    fail "run.sh $args went on to the build or the server"
done

# Another run holds the build: this one waits, saying so, and builds nothing.
mkdir -p build
setsid flock build/.run.lock sleep 120 &
holder=$!
for _ in $(seq 1 50); do
  flock -n build/.run.lock true || break
  sleep 0.1
done
setsid bash scripts/run.sh --fast --field >"$work/wait.out" 2>"$work/wait.err" &
runner=$!
for _ in $(seq 1 100); do
  grep -q "checking the build" "$work/wait.err" && fail "a second run.sh went on to build beside the first"
  grep -q "^run: another run.sh is building in this checkout; waiting for it to finish$" "$work/wait.err" && break
  sleep 0.1
done
grep -q "waiting for it to finish" "$work/wait.err" || fail "a second run.sh did not say it waits"
sleep 1
! grep -q "checking the build" "$work/wait.err" || fail "a second run.sh stopped waiting while the build was held"
kill -0 "$runner" 2>/dev/null || fail "a second run.sh ended instead of waiting"
exit 0
