#!/usr/bin/env bash
# Builds the fuzz targets with clang into ./build-fuzz (the GUI-free libraries compiled again,
# instrumented for libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh fuzz
