#!/usr/bin/env bash
# A run the user stops with Ctrl-C (SIGINT) exits 0 whichever step it cut
# short: the map's fleet being followed, a dispatch waiting for its fleet's
# arrival, or the session kept with --stay after its steps. A termination
# (SIGTERM) of a step that has not ended keeps the time-out's code.
#
# Usage: interrupt_test.sh ZOV_CLIENT ZOV_DEVSERVER
set -uo pipefail
client=$1
server=$2
cd "$(dirname "$0")/../.."
# shellcheck source=tests/app/start_devserver.sh
source tests/app/start_devserver.sh
server_test "interrupt test" zov-interrupt "$server"

# Runs the client with the arguments, sends SIGNAL once it printed WHEN, and
# checks its exit code.
check() {
  local signal=$1 when=$2 expected=$3
  shift 3
  local out="$work/client.out"
  "$client" --gateway "$url" --data "$work/data" --resources assets/resources --streaming-assets assets \
    --agree-terms --fast --timeout 120 "$@" >"$out" 2>"$work/client.log" &
  local pid=$!
  for _ in $(seq 1 1200); do
    grep -q -- "$when" "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q -- "$when" "$out" ||
    { echo "interrupt test: '$*' never printed '$when'"; tail -n 20 "$out"; grep -v '^\[Log\]' "$work/client.log" | tail -n 20; kill "$pid"; exit 1; }
  kill "-$signal" "$pid"
  wait "$pid"
  local code=$?
  [ "$code" -eq "$expected" ] ||
    { echo "interrupt test: '$*' stopped by SIG$signal at '$when' exited $code, not $expected"; tail -n 20 "$out"; exit 1; }
}
check INT "dispatch: fleet .* left for" 0 --field --dispatch 105:100 --stay
check INT "field: followed fleet" 0 --field --stay
check INT "ships chosen for" 0 --field --dispatch 105:100
check TERM "dispatch: fleet .* left for" 4 --field --dispatch 105:100
exit 0
