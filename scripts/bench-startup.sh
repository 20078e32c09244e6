#!/usr/bin/env bash
# The start as a player waits for it, measured from outside the process: the
# release `zov-client --fast` against the release development server on
# loopback, a fresh data folder each run (so the intro downloads its table
# bundle and the patch its bundles again), RUNS times. For each run it prints
# the wall time from the launch to the home base's LoadEnd line and to the
# process's end; then the medians. By hand, not in CI.
# Usage: scripts/bench-startup.sh [RUNS]   (default 5; needs build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
client=build/release/src/app/zov-client
server=build/release/tools/devserver/zov-devserver
for f in "$client" "$server"; do
  [ -x "$f" ] || { echo "bench-startup: $f is missing (cmake --build --preset release --target zov-client zov-devserver)" >&2; exit 1; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/zov-startup.XXXXXX")
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; rm -rf "$work"' EXIT
"$server" --data assets/devserver >"$work/server.log" 2>&1 &
server_pid=$!
url=""
for _ in $(seq 1 100); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$work/server.log" | head -n 1 || true)
  [ -n "$url" ] && break
  sleep 0.1
done
[ -n "$url" ] || { echo "bench-startup: the development server did not start" >&2; exit 1; }

echo "bench-startup: $runs runs, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
loadends=()
ends=()
for i in $(seq 1 "$runs"); do
  data="$work/data$i"
  # Each printed line is stamped as it arrives (the client's output is line
  # buffered here so the stamp is the moment it was written).
  start=$(date +%s.%N)
  stdbuf -oL "$client" --fast --gateway "$url" --data "$data" --resources assets/resources \
    --streaming-assets assets --agree-terms --timeout 60 2>"$work/client$i.log" |
    START=$start perl -MTime::HiRes=time -ne 'printf "%.4f %s", time - $ENV{START}, $_' >"$work/out$i"
  end=$(date +%s.%N)
  loadend=$(grep -m1 'posted LoadEnd' "$work/out$i" | cut -d' ' -f1)
  [ -n "$loadend" ] || { echo "bench-startup: run $i never reached the home base:"; tail -n 5 "$work/out$i"; exit 1; }
  total=$(echo "$end - $start" | bc)
  printf 'run %d: LoadEnd %.3f s, process end %.3f s\n' "$i" "$loadend" "$total"
  loadends+=("$loadend")
  ends+=("$total")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
printf 'median: LoadEnd %.3f s, process end %.3f s\n' "$(median "${loadends[@]}")" "$(median "${ends[@]}")"
