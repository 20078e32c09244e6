#!/usr/bin/env bash
# The patch's download against curl on the same machine, by hand (not in CI):
# a copy of the sample assets whose bundles are padded with random bytes to
# about MB megabytes in all (default 200) is served by the release
# development server on loopback; the release `zov-client --fast` runs its
# real patch into a fresh data folder (download, SHA-1 check, store), timed
# from its "patch start" line to its "patch finished" line; then curl fetches
# the same bundle files from the same server in one process, one after the
# other as the patch does, each to a file on the same disk. Prints both
# throughputs and their ratio. With --timeline it first prints the patch's
# time line: each download's start and end in seconds from "patch start"
# (the downloads run one after the other, each starting in the poll that
# ended the one before it) and the longest of them.
# Usage: scripts/bench-patch.sh [--timeline] [MB]   (needs build/release and curl)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
# shellcheck source=scripts/patch-assets.sh
. scripts/patch-assets.sh
timeline=0
if [ "${1:-}" = "--timeline" ]; then timeline=1; shift; fi
mb=${1:-200}
client=build/release/src/app/zov-client
server=build/release/tools/devserver/zov-devserver
for f in "$client" "$server"; do
  [ -x "$f" ] || { echo "bench-patch: $f is missing (cmake --build --preset release --target zov-client zov-devserver)" >&2; exit 1; }
done
command -v curl >/dev/null || { echo "bench-patch: needs curl" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/zov-patch.XXXXXX")
server_pid=""
trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

assets="$work/assets"
zov_copy_patch_assets "$repo" "$assets"
# The intro's table bundle is read at the start, before the patch: it stays as it is.
padded=()
for f in "${folders[@]}"; do [ "$f" = tables ] || padded+=("$f"); done
each=$(( mb * 1024 * 1024 / ${#padded[@]} ))
for f in "${padded[@]}"; do head -c "$each" /dev/urandom >"$assets/$f/bench_padding.bin"; done

patch_dir="$work/patch"
zov_start_patch_server "$server" "$assets" "$patch_dir" "$work/server.log"
[ -n "$url" ] || { echo "bench-patch: the development server did not start"; cat "$work/server.log"; exit 1; }

echo "bench-patch: ${mb} MB in ${#padded[@]} bundles, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
stdbuf -oL "$client" --fast --gateway "$url" --data "$work/data" --resources assets/resources \
  --streaming-assets assets --agree-terms --timeout 300 2>"$work/client.log" |
  perl -MTime::HiRes=time -ne 'printf "%.4f %s", time, $_' >"$work/client.out" || true
t0=$(grep -m1 'patch start' "$work/client.out" | cut -d' ' -f1)
t1=$(grep -m1 'patch finished' "$work/client.out" | cut -d' ' -f1)
[ -n "$t0" ] && [ -n "$t1" ] || { echo "bench-patch: the client's patch did not run:"; tail -n 20 "$work/client.out"; exit 1; }
stored=$(find "$work/data" -type f -newer "$work/server.log" -size +1M -printf '%s\n' | awk '{s += $1} END {print s + 0}')
client_s=$(echo "$t1 - $t0" | bc -l)
if [ "$timeline" = 1 ]; then
  awk '/patch start/ && !t0 {t0 = $1; prev = $1}
       t0 && /patch progress/ {printf "  %-40s %.3f-%.3f s (%.3f s)\n", $NF, prev - t0, $1 - t0, $1 - prev;
                               if ($1 - prev > long) {long = $1 - prev; name = $NF}; prev = $1}
       END {printf "  longest download: %s, %.3f s\n", name, long}' "$work/client.out"
fi

# The same files from the same server (from the patch folder it built),
# written to files on the same disk as the patch writes them.
mkdir -p "$work/curl"
args=()
n=0
while IFS= read -r file; do
  rel=${file#"$patch_dir"/}
  n=$((n + 1))
  args+=(-o "$work/curl/$n" "$url/patch/$rel")
done < <(find "$patch_dir" -type f -size +1M | sort)
curl_s=$( { /usr/bin/time -f "%e" curl -s "${args[@]}"; } 2>&1 | tail -n 1)
curl_bytes=$(find "$patch_dir" -type f -size +1M -printf '%s\n' | awk '{s += $1} END {print s + 0}')

awk -v cb="$stored" -v cs="$client_s" -v kb="$curl_bytes" -v ks="$curl_s" 'BEGIN {
  printf "client patch: %.1f MB in %.2f s, %.0f MB/s (download, SHA-1 check and store)\n", cb / 1e6, cs, cb / 1e6 / cs
  printf "curl:         %.1f MB in %.2f s, %.0f MB/s\n", kb / 1e6, ks, kb / 1e6 / ks
  printf "ratio (client time per byte / curl): %.2fx\n", (cs / cb) / (ks / kb)
}'
