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
# folder between runs, or, with a data folder a first run filled, --dev for
# the development sequence: see README), except --new-account, which goes to the development
# server (an account that has not seen the opening cinematic and tutorial).
# With --script FILE, the script's header lines "# client-args: ..." and
# "# server-args: ..." give the client and the development server their
# further arguments, as CI runs the script (tests/app/script_run_test.sh);
# the command line's own come after them, so they win where an option is
# given twice.
# The build's progress goes to standard error; the client's lines to
# standard output.
set -euo pipefail
cd "$(dirname "$0")/.."
# The client's options as its usage names them, each followed by its value's
# name when it takes one: checked before anything is built or started, so a
# mistyped option is said at once.
usage=$(sed -n '/^const char kUsage\[\] =/,/;$/s/^ *"\(.*\)\\n";\{0,1\}$/\1/p' src/app/zov_client/main.cpp)
read -r -a usage_words <<<"$(printf '%s\n' "$usage" | tr -d '[]' | sed -e 's/\.\.\.//g' -e 's/^usage: zov-client//' | tr '\n' ' ')"
declare -A takes_value=()
for i in "${!usage_words[@]}"; do
  word=${usage_words[$i]}
  [[ "$word" == --* ]] || continue
  next=${usage_words[$((i + 1))]:-}
  if [ -n "$next" ] && [[ "$next" != --* ]]; then takes_value[$word]=1; else takes_value[$word]=0; fi
done
takes_value[-h]=0
takes_value[--new-account]=0
expect_value=""
for arg in "$@"; do
  if [ -n "$expect_value" ]; then
    expect_value=""
    continue
  fi
  if [ -z "${takes_value[$arg]+set}" ]; then
    echo "run: unknown option $arg; run.sh takes --new-account and the client's options:" >&2
    printf '%s\n' "$usage" >&2
    exit 2
  fi
  [ "${takes_value[$arg]}" -eq 1 ] && expect_value=$arg
done
if [ -n "$expect_value" ]; then
  echo "run: $expect_value needs a value; the client's options:" >&2
  printf '%s\n' "$usage" >&2
  exit 2
fi
client_args=()
server_args=()
script=""
previous=""
for arg in "$@"; do
  if [ "$arg" = "--new-account" ]; then
    server_args+=(--new-account)
  else
    client_args+=("$arg")
  fi
  [ "$previous" = "--script" ] && script=$arg
  previous=$arg
done
if [ -n "$script" ] && [ -f "$script" ]; then
  read -r -a header_client <<<"$(sed -n 's/^# client-args: //p' "$script" | head -n 1)"
  read -r -a header_server <<<"$(sed -n 's/^# server-args: //p' "$script" | head -n 1)"
  client_args=(${header_client[@]+"${header_client[@]}"} ${client_args[@]+"${client_args[@]}"})
  server_args=(${header_server[@]+"${header_server[@]}"} ${server_args[@]+"${server_args[@]}"})
  if [ ${#header_client[@]} -gt 0 ] || [ ${#header_server[@]} -gt 0 ]; then
    echo "run: $script's header adds${header_client[*]+ client arguments ${header_client[*]}}${header_server[*]+ server arguments ${header_server[*]}}" >&2
  fi
fi
# The stand-in platform store sells the development server's products (the
# stores' buy buttons show their prices), unless the run or its script names
# its own.
sdk_given=0
for arg in ${client_args[@]+"${client_args[@]}"}; do
  [ "$arg" = "--sdk" ] && sdk_given=1
done
if [ "$sdk_given" -eq 0 ]; then
  client_args+=(--sdk assets/sdk/store_products_sdk.json)
fi
# One build at a time in this checkout: two at once in build/release break
# each other. A second run waits for the first's build, and says so.
mkdir -p build
exec 9>build/.run.lock
if ! flock -n 9; then
  echo "run: another run.sh is building in this checkout; waiting for it to finish" >&2
  flock 9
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
flock -u 9
exec 9>&-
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
  # The developer log's warnings and errors say why; the release build keeps
  # none (its log levels are compiled out), so then the lines above, the
  # client's own, are all there is.
  problems=$(grep -v '^\[Log\]' "$data/client.log" | tail -n 20 || true)
  if [ -n "$problems" ]; then
    echo "run: zov-client exited with $status; the last warnings and errors of its log:" >&2
    printf '%s\n' "$problems" >&2
  else
    echo "run: zov-client exited with $status; its log holds no warning or error (the lines above say where it stopped)" >&2
  fi
fi
exit "$status"
