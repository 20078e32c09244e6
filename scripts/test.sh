#!/usr/bin/env bash
# The dev build and every test (a step of the test command, .ci/run): installs what is missing, configures the `dev` preset
# (debug with AddressSanitizer and UndefinedBehaviorSanitizer), builds and runs
# every test with CTest. Fails when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# ZOV_UNITY=ON builds the screens in unity batches (a third less CPU for a
# clean build); off by default, since a new screen's file-local names can
# clash with a neighbour's in its batch and no other build would show it.
cmake --preset dev -DZOV_UNITY="${ZOV_UNITY:-OFF}"
cmake --build --preset dev -j "$(bash scripts/jobs.sh)"
ctest --preset dev
