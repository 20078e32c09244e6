#!/usr/bin/env bash
# The client's main job, as far as it exists: builds the release preset, starts
# the loopback development server on a free port and runs zov-client against
# it: the gateway steps and the account selection, one line per step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh >/dev/null
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zov-client zov-devserver >/dev/null
bin=build/release
server_bin=$(find "$bin" -name zov-devserver -type f -perm -u+x | head -n 1)
client_bin=$(find "$bin" -name zov-client -type f -perm -u+x | head -n 1)
data=$(mktemp -d)
log="$data/devserver.log"
"$server_bin" --data assets/devserver >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -rf "$data"' EXIT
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
"$client_bin" --login --gateway "$url" --persistent-data "$data/persistent" \
  --resources assets/resources "$@"
