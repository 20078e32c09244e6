#!/usr/bin/env bash
# Builds the tests of the threaded code (platform: main-thread hand-over, HTTP;
# network: sockets) with ThreadSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$(bash scripts/jobs.sh)" --target zov_platform_tests zov_net_tests
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
ctest --test-dir build/tsan -j 4 --output-on-failure --no-tests=error \
  -R '^(MainThreadDispatcher|FrameSources|Subject|Http|Socket|TcpNetwork|WebManager)'
