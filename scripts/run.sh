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
# sequence: see README), except --new-account, which goes to the development
# server (an account that has not seen the opening cinematic and tutorial).
# The build's progress goes to standard error; the client's lines to
# standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
client_args=()
server_args=()
sdk_given=0
for arg in "$@"; do
  if [ "$arg" = "--new-account" ]; then
    server_args+=(--new-account)
  else
    [ "$arg" = "--sdk" ] && sdk_given=1
    client_args+=("$arg")
  fi
done
# The stand-in platform store sells the development server's products (the
# stores' buy buttons show their prices), unless the run names its own.
if [ "$sdk_given" -eq 0 ]; then
  client_args+=(--sdk assets/sdk/store_products_sdk.json)
fi
echo "run: checking the build's packages (scripts/install-deps.sh)" >&2
bash scripts/install-deps.sh >/dev/null
echo "run: configuring the release preset in build/release" >&2
cmake --preset release >/dev/null
jobs="${ZOV_JOBS:-$(bash scripts/jobs.sh)}"
echo "run: building zov-client and zov-devserver (release, $jobs jobs; the first build compiles every source and takes a while)" >&2
# Ninja's own progress, one line per step ("[n/N] ..."), on standard error.
cmake --build --preset release -j "$jobs" --target zov-client zov-devserver >&2
echo "run: build done" >&2
bin=build/release
server_bin=$(find "$bin" -name zov-devserver -type f -perm -u+x | head -n 1)
client_bin=$(find "$bin" -name zov-client -type f -perm -u+x | head -n 1)
data=$(mktemp -d)
log="$data/devserver.log"
"$server_bin" --data assets/devserver --log ${server_args[@]+"${server_args[@]}"} >"$log" 2>&1 &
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
  --resources assets/resources --streaming-assets assets --agree-terms ${client_args[@]+"${client_args[@]}"} 2>"$data/client.log"
status=$?
set -e
if [ "$status" -ne 0 ]; then
  echo "run: zov-client exited with $status; its log:" >&2
  grep -v '^\[Log\]' "$data/client.log" | tail -n 20 >&2 || true
fi
exit "$status"
