#!/usr/bin/env bash
# The client's main job: builds the release preset, starts the loopback
# development server on free ports and runs zov-client's real start-up
# against it: the logo, the intro's gateway steps (server status, device
# UUID, terms, bundle preparation and the patch popup), the patch-and-login
# scene (the patch of what the data folder lacks, platform login, gateway
# login), the session start (table archive, account selection,
# socket login, the first requests) and the hand-over to the game, one line
# per step, then the home base entered (exit at its LoadEnd). Extra arguments go to
# zov-client (for example --fast, --seconds 30, --data DIR to keep the data
# folder between runs, or --dev --uuid dev-device for the development
# sequence: see README).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release -j "${ZOV_JOBS:-$(bash scripts/jobs.sh)}" --target zov-client zov-devserver >/dev/null
bin=build/release
server_bin=$(find "$bin" -name zov-devserver -type f -perm -u+x | head -n 1)
client_bin=$(find "$bin" -name zov-client -type f -perm -u+x | head -n 1)
data=$(mktemp -d)
log="$data/devserver.log"
"$server_bin" --data assets/devserver --log >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$data"' EXIT
url=""
for _ in $(seq 1 100); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$log" | head -n 1 || true)
  [ -n "$url" ] && break
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "run: the development server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "run: development server at $url"
# The client's developer log goes to $data/client.log; its steps go to the
# terminal.
set +e
"$client_bin" --gateway "$url" --data "$data/persistent" \
  --resources assets/resources --streaming-assets assets --agree-terms "$@" 2>"$data/client.log"
status=$?
set -e
if [ "$status" -ne 0 ]; then
  echo "run: zov-client exited with $status; its log:" >&2
  grep -v '^\[Log\]' "$data/client.log" | tail -n 20 >&2 || true
fi
exit "$status"
