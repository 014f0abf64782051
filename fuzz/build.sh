#!/usr/bin/env bash
# Builds the fuzz targets with clang into ./build-fuzz (the GUI-free libraries compiled again,
# instrumented for libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -gline-tables-only"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1" \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
  -DZELMORA_BUILD_TESTS=OFF -DZELMORA_BUILD_BENCHMARKS=OFF -DZELMORA_BUILD_FUZZERS=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target fuzzers
