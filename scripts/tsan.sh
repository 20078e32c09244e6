#!/usr/bin/env bash
# Builds the tests of the threaded code with ThreadSanitizer and runs them:
# platform (main-thread hand-over, frame sources, subjects, HTTP) and network
# (socket client, TCP transport, web manager), and the display services'
# simple object pool. Their programs link only zov_platform, zov_net and
# zov_display_memory (which links the core), so this build compiles nothing
# above the network core.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset tsan -DZOV_UNITY="${ZOV_UNITY:-ON}" >/dev/null
cmake --build --preset tsan -j "$(bash scripts/jobs.sh)" --target zov_platform_tests zov_net_tests zov_display_memory_tests
# `--build-only` stops here: CI builds beside the fuzz step and runs the tests
# after it, on a machine no longer busy, since the threaded tests wait on
# real sockets and threads.
if [ "${1:-}" = "--build-only" ]; then
  exit 0
fi
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
ctest --test-dir build/tsan -j 4 --output-on-failure --no-tests=error \
  -R '^(MainThreadDispatcherTest|FrameSourcesTest|SubjectTest|Http(Download|Loopback|Service)Test|Socket(Manager|Dispatch)Test|TcpNetworkTest|WebManagerTest|SimpleObjectPoolTest)\.'
