#!/usr/bin/env bash
# A scripted run end to end: the development server and zov-client --script
# with a sample script of assets/scripts/; the client's exit code is the
# script's verdict (0 when every step passed), and the run ends holding the
# resources and gold of the development account.
# A script's "# client-args: ..." line gives the client further arguments
# (--sdk FILE for a run that buys through the stand-in store).
#
# Usage: script_run_test.sh ZOV_CLIENT ZOV_DEVSERVER SCRIPT [SERVER_ARG...]
# Extra arguments go to the development server; without them, a script's
# "# server-args: ..." line gives them (--new-account for a new player's run).
set -uo pipefail
client=$1
server=$2
script=$3
shift 3
server_args=("$@")
if [ ${#server_args[@]} -eq 0 ]; then
  read -r -a server_args <<<"$(sed -n 's/^# server-args: //p' "$script" | head -n 1)"
fi
cd "$(dirname "$0")/../.."
read -r -a client_args <<<"$(sed -n 's/^# client-args: //p' "$script" | head -n 1)"

work=$(mktemp -d "${TMPDIR:-/tmp}/zov-script.XXXXXX")
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  [ -n "${ZOV_SCRIPT_TEST_KEEP:-}" ] && echo "script test: kept $work" || rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=tests/app/start_devserver.sh
source tests/app/start_devserver.sh

start_devserver "$server" "$work" "script test" "${server_args[@]}"

"$client" --gateway "$url" --data "$work/data" --resources assets/resources --streaming-assets assets \
  --agree-terms --fast --timeout 120 "${client_args[@]}" --script "$script" >"$work/client.out" 2>"$work/client.log"
status=$?
grep 'script' "$work/client.out"
if [ "$status" -ne 0 ]; then
  echo "script test: zov-client exited with $status; the last lines it printed:"
  tail -n 30 "$work/client.out"
  grep -v '^\[Log\]' "$work/client.log" | tail -n 20
  exit "$status"
fi
# The samples answer every call with the account's resources and gold, so
# the player ends holding them; less means an answer was read as nothing.
holds="script: the player holds $(python3 tests/app/sample_holdings.py)"
if ! grep -qF -- "$holds" "$work/client.out"; then
  echo "script test: the run did not end with '$holds'"
  exit 1
fi
exit 0
