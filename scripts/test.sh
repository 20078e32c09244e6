#!/usr/bin/env bash
# The dev build and every test (a step of the test command, .ci/run): installs what is missing, configures the `dev` preset
# (debug with AddressSanitizer and UndefinedBehaviorSanitizer), builds and runs
# every test with CTest. Fails when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# A clean build pays for unity batches (a third less CPU for the screens);
# an edit-and-rebuild loop does not (a changed source recompiles its batch),
# so only this command turns them on. ZOV_UNITY=OFF keeps one unit a source.
cmake --preset dev -DZOV_UNITY="${ZOV_UNITY:-ON}"
cmake --build --preset dev -j "$(bash scripts/jobs.sh)"
ctest --preset dev
