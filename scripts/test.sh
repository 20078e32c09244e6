#!/usr/bin/env bash
# The dev build and every test (a step of the test command, .ci/run): installs what is missing, configures the `dev` preset
# (debug with AddressSanitizer and UndefinedBehaviorSanitizer), builds and runs
# every test with CTest. Fails when no test ran.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev
cmake --build --preset dev -j "$(bash scripts/jobs.sh)"
ctest --preset dev
