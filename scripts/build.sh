#!/usr/bin/env bash
# Configures and builds one of the presets of CMakePresets.json: scripts/build.sh [PRESET]
# [CMAKE ARGUMENTS...], "dev" by default (./build, whose runtime folder is build/runtime). The
# compiler goes through ccache when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-dev}"
(($#)) && shift
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset "$preset" "${launcher[@]}" "$@" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
