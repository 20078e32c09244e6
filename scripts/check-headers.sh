#!/usr/bin/env bash
# Every header under src/ compiles on its own: each is included alone in a
# translation unit of its own and checked with -fsyntax-only (no sanitizers,
# no code generation), in parallel. A header that leans on what its includer
# happened to include first fails here. Needs the compiler and the dependency
# headers (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(bash scripts/jobs.sh)"
cxx="${CXX:-g++}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One header: $1. Its errors go to $out/<header with / as _>.err, its time
# in milliseconds to $out/times.
check_one() {
  local h="$1"
  local err="$out/${h//\//_}.err"
  local t0
  t0=$(date +%s%N)
  if ! printf '#include "%s"\n' "${h#src/}" |
      "$cxx" -std=c++20 -fsyntax-only -DZOV_ACTIVE_LOG=1 -Isrc -x c++ - >"$err" 2>&1; then
    echo "$h" >>"$out/failed"
  fi
  echo "$(( ($(date +%s%N) - t0) / 1000000 )) $h" >>"$out/times"
}
export -f check_one
export out cxx

start=$(date +%s)
count=$(git ls-files 'src/*.h' | wc -l)
git ls-files -z 'src/*.h' | xargs -0 -P "$jobs" -I{} bash -c 'check_one "$1"' _ {}
if [ -s "$out/failed" ]; then
  sort "$out/failed" | while read -r h; do
    echo "check-headers: $h does not compile on its own:"
    grep -m 5 -E 'error|fatal' "$out/${h//\//_}.err" | sed 's/^/  /'
  done
  echo "check-headers: $(wc -l <"$out/failed") of $count headers failed" >&2
  exit 1
fi
echo "check-headers: $count headers compile on their own ($(( $(date +%s) - start )) s, $jobs jobs); the slowest:"
sort -nr "$out/times" | sed -n '1,5p' | awk '{ printf "  %5.1f s  %s\n", $1 / 1000, $2 }'

