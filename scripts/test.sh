#!/usr/bin/env bash
# The dev build and every test (a step of the test command, .ci/run): installs what is missing, configures the `dev` preset
# (debug with AddressSanitizer and UndefinedBehaviorSanitizer), builds and runs
# every test with CTest. Fails when the build printed a warning or no test ran,
# or when the sample-table generator would change the committed tables.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The clean build compiles in unity batches (about half the CPU of one unit a
# source); ZOV_UNITY=OFF builds one unit a source, as a developer's edit-and-
# rebuild wants (a batch recompiles whole when one of its sources changes).
cmake --preset dev -DZOV_UNITY="${ZOV_UNITY:-ON}"
cmake --build --preset dev -j "$(bash scripts/jobs.sh)" 2>&1 | tee build/dev/build-output.txt
# The build is warning-free (-Wall -Wextra): a warning fails the step.
if grep -q 'warning:' build/dev/build-output.txt; then
  echo "test: the dev build printed warnings:" >&2
  grep 'warning:' build/dev/build-output.txt >&2
  exit 1
fi
# The README's sample-table command changes nothing in the checkout.
bash scripts/check-sample-tables.sh build/dev/tools/tables/zov-table-schema
ctest --preset dev
# CTest counts its tests: a shard of a program's cases is one
# (cmake/ZovLibrary.cmake, ZOV_TEST_SHARDS). The cases the shards ran, from
# the lines each shard printed:
log=build/dev/Testing/Temporary/LastTest.log
if [ -f "$log" ]; then
  grep -hE '^\[==========\] [0-9]+ tests? from [0-9]+ test suites? ran\.' "$log" |
    awk '{ cases += $2 } END { if (NR) printf "test: %d test cases ran in %d shards, all passed\n", cases, NR }'
fi
