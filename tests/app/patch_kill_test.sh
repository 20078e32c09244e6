#!/usr/bin/env bash
# A client killed (SIGKILL) at a random moment of its patch, in the middle of
# a bundle's or the video's download or between them, and run again over the
# data folder it left, gets past the intro's patch step every time: the patch
# question is asked and answered, or nothing is left to ask, within the
# rerun's time-out. Twenty kills, each of a first start in an empty data
# folder, and reruns; the bundles are padded so that each download takes a
# while, and three go through the background downloads, whose
# list of running downloads the kill leaves behind.
#
# Run by hand, not by CTest: in about one run of twenty its work folder was
# found gone during the rerun (the cause is not found yet), which fails it.
#
# Usage: patch_kill_test.sh ZOV_CLIENT ZOV_DEVSERVER [RUNS]
set -uo pipefail
client=$1
server=$2
runs=${3:-20}
cd "$(dirname "$0")/../.."
repo=$PWD
# shellcheck source=scripts/patch-assets.sh
. scripts/patch-assets.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/zov-patch-kill.XXXXXX")
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# The assets as the server reads them, every bundle folder but the intro's
# tables padded with a file of random bytes.
assets="$work/assets"
zov_copy_patch_assets "$repo" "$assets"
# Three bundles past the size that the background service downloads, the
# others of a megabyte.
n=0
for f in "${folders[@]}"; do
  [ "$f" = tables ] && continue
  n=$((n + 1))
  head -c $(( (n <= 3 ? 11 : 1) * 1024 * 1024 )) /dev/urandom >"$assets/$f/kill_padding.bin"
done
zov_start_patch_server "$server" "$assets" "$work/patch" "$work/server.log"
[ -n "$url" ] || { echo "patch kill test: the development server did not start"; cat "$work/server.log"; exit 1; }

start() {
  "$client" --fast --gateway "$url" --data "$work/data" --resources assets/resources --streaming-assets assets \
    --agree-terms --timeout "$1" >"$work/client.out" 2>"$work/client.log" &
  pid=$!
}

for run in $(seq 1 "$runs"); do
  # Killed once its patch reported a random number of its steps (a bundle's
  # progress or end), a moment after: within a download or between two.
  rm -rf "$work/data"
  start 120
  steps=$((RANDOM % 26))
  for _ in $(seq 1 1200); do
    grep -q "patch start" "$work/client.out" &&
      [ "$(grep -c "patch progress" "$work/client.out")" -ge "$steps" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", r % 30 / 100 }')"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  killed="$(grep -c "patch progress" "$work/client.out") progress lines"
  grep -q "patch finished" "$work/client.out" && killed="$killed, after the patch finished"
  # The rerun must reach the patch scene well before a two-minute wait ends;
  # it is stopped there.
  start 60
  began=$SECONDS
  for _ in $(seq 1 600); do
    grep -q "intro done: loading the patch scene" "$work/client.out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  code=$?
  grep -q "intro done: loading the patch scene" "$work/client.out" || {
    echo "patch kill test: run $run (killed after $killed) stopped at the intro" \
      "(exit $code after $((SECONDS - began)) s):"
    ls -la "$work/data" | tail -n 40
    tail -n 20 "$work/client.out"
    grep -v '^\[Log\]' "$work/client.log" | tail -n 20
    exit 1
  }
  echo "patch kill test: run $run killed after $killed; the rerun went on:" \
    "$(grep -m1 -o 'popup patch[^|]*' "$work/client.out" || echo 'nothing to ask')"
done
exit 0
