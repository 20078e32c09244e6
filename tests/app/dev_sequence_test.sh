#!/usr/bin/env bash
# The development sequence as the README gives it through scripts/run.sh: a
# first start-up stores the device's UUID in the data folder, and --dev with
# that folder then logs in with it and runs to Finish (exit 0 once --seconds
# pass), against the development server.
#
# Usage: dev_sequence_test.sh ZOV_CLIENT ZOV_DEVSERVER
set -uo pipefail
client=$1
server=$2
cd "$(dirname "$0")/../.."
# shellcheck source=tests/app/start_devserver.sh
source tests/app/start_devserver.sh
server_test "dev sequence test" zov-dev-sequence "$server"
common=(--gateway "$url" --data "$work/data" --resources assets/resources --streaming-assets assets --agree-terms
  --timeout 120)
"$client" "${common[@]}" --fast >"$work/first.out" 2>/dev/null
code=$?
[ "$code" -eq 0 ] || { echo "dev sequence test: the first start-up exited $code"; tail -n 20 "$work/first.out"; exit 1; }
"$client" "${common[@]}" --dev --seconds 2 >"$work/dev.out" 2>/dev/null
code=$?
if [ "$code" -ne 0 ] || ! grep -q "^zov-client: Finish$" "$work/dev.out"; then
  echo "dev sequence test: --dev with the first run's data folder exited $code:"
  tail -n 20 "$work/dev.out"
  exit 1
fi
exit 0
