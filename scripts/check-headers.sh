#!/usr/bin/env bash
# Every header under src/ compiles on its own: each is included alone in a
# translation unit of its own and checked with -fsyntax-only (no sanitizers,
# no code generation), in parallel. A header that leans on what its includer
# happened to include first fails here. Needs the compiler and the dependency
# headers (scripts/install-deps.sh).
#
# The five standard headers nearly every header includes are precompiled once
# and put in front of each header: parsing them was half of each header's
# time. scripts/check-std-includes.py then checks, by text, that a header
# using what they declare includes them itself.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(bash scripts/jobs.sh)"
cxx="${CXX:-g++}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
flags="-std=c++20 -DZOV_ACTIVE_LOG=1"

python3 scripts/check-std-includes.py
python3 scripts/check-std-includes.py --list | sed 's/.*/#include <&>/' >"$out/standard.h"
"$cxx" $flags -x c++-header "$out/standard.h" -o "$out/standard.h.gch"

# One header: $1. Its errors go to $out/<header with / as _>.err, its time
# in milliseconds to $out/times.
check_one() {
  local h="$1"
  local err="$out/${h//\//_}.err"
  local t0
  t0=$(date +%s%N)
  # A precompiled header that did not match would be skipped, silently, and
  # the check would only slow down: -Werror=invalid-pch fails instead.
  if ! printf '#include "%s"\n' "${h#src/}" |
      "$cxx" $flags -fsyntax-only -Werror=invalid-pch -include "$out/standard.h" -Isrc -x c++ - >"$err" 2>&1; then
    echo "$h" >>"$out/failed"
  fi
  echo "$(( ($(date +%s%N) - t0) / 1000000 )) $h" >>"$out/times"
}
export -f check_one
export out cxx flags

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


# Without ZOV_ACTIVE_LOG (the release build) the log and warning levels do
# not exist, so that no call builds its text there: the logging macros
# compile to nothing, and a direct call to a level fails to build.
printf '#include "core/util/debug/debug.h"\n#include "core/util/debug/logs.h"\nvoid f() { ZOV_LOG("{0}", 1); ZOV_LOG_WARNING("w"); ZOV_LOGS("x"); ZOV_LOGS_WARNING("y"); Debug::LogError("e"); }\n' |
  "$cxx" -std=c++20 -DZOV_ACTIVE_LOG=0 -fsyntax-only -Wall -Wextra -Werror -Isrc -x c++ - ||
  { echo "check-headers: the logging macros do not compile without ZOV_ACTIVE_LOG" >&2; exit 1; }
for call in 'Debug::Log("x")' 'Debug::LogWarningFormat("{0}", 1)' 'Zov::Utility::Log::Logs::LogWarning("x")'; do
  if printf '#include "core/util/debug/debug.h"\n#include "core/util/debug/logs.h"\nvoid f() { %s; }\n' "$call" |
      "$cxx" -std=c++20 -DZOV_ACTIVE_LOG=0 -fsyntax-only -Isrc -x c++ - 2>/dev/null; then
    echo "check-headers: without ZOV_ACTIVE_LOG a direct $call builds; it must go through the logging macros" >&2
    exit 1
  fi
done
echo "check-headers: without ZOV_ACTIVE_LOG the log levels exist only through their macros"
