#!/usr/bin/env bash
# Prints how many compile jobs this machine can take: one per core, but no
# more than the available memory holds at what a normal unit needs
# (ZOV_UNIT_MB in scripts/compile-memory.sh). The few units that need more
# compile in the heavy job pool, which CMake sizes at configure time
# (cmake/ZovJobPool.cmake). ZOV_JOBS, when set, is taken as it is.
if [ -n "${ZOV_JOBS:-}" ]; then
  echo "$ZOV_JOBS"
  exit 0
fi
# shellcheck source=compile-memory.sh
. "$(dirname "$0")/compile-memory.sh"
cores=$(nproc)
mem_mb=$(awk '/MemAvailable/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
by_mem=$(( mem_mb / ZOV_UNIT_MB ))
[ "$by_mem" -lt 1 ] && by_mem=1
[ "$by_mem" -lt "$cores" ] && echo "$by_mem" || echo "$cores"
