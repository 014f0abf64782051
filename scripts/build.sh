#!/usr/bin/env bash
# Configures and builds into ./build (the runtime folder is build/runtime). Arguments are passed
# on to cmake's configuration, e.g. -DZELMORA_BUILD_TESTS=OFF.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$(nproc)"
