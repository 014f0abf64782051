#!/usr/bin/env bash
# Installs what is missing, builds everything (tests, benchmarks, the developers' tools) and runs
# every test; then runs them again in a build with the address and undefined-behaviour
# sanitizers, and runs every fuzz target over a fixed number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/build.sh -DZELMORA_BUILD_TESTS=ON -DZELMORA_BUILD_BENCHMARKS=ON -DZELMORA_BUILD_TOOLS=ON
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)")
bash scripts/test-sanitized.sh
bash fuzz/regression.sh
