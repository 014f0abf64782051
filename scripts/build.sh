#!/usr/bin/env bash
# Configures and builds into ./build (the runtime folder is build/runtime).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
