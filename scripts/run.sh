#!/usr/bin/env bash
# The client's main job: builds the release preset and runs zov-client.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target zov-client
./build/release/src/app/zov-client "$@"
