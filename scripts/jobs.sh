#!/usr/bin/env bash
# Prints how many compile jobs this machine can take: one per core, but no
# more than one per 2.5 GB of available memory (the data store's sources need
# up to that much each under the sanitizers).
cores=$(nproc)
mem_mb=$(awk '/MemAvailable/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
by_mem=$(( mem_mb / 2560 ))
[ "$by_mem" -lt 1 ] && by_mem=1
[ "$by_mem" -lt "$cores" ] && echo "$by_mem" || echo "$cores"
