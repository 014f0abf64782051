#!/usr/bin/env bash
# The test command: installs what is missing, builds the programs and every test into
# ./build-tests and runs the whole ctest suite, window tests included (offscreen).
#   scripts/test.sh          that, in about ten minutes from a fresh clone on 2 cores
#   scripts/test.sh --all    then also the sanitized suite and the fuzz regression, as CI does
set -euo pipefail
cd "$(dirname "$0")/.."
all=false
case "${1:-}" in
  "") ;;
  --all) all=true ;;
  *) echo "usage: scripts/test.sh [--all]" >&2; exit 2 ;;
esac
if $all; then bash scripts/install-deps.sh --all; else bash scripts/install-deps.sh --tests; fi
bash scripts/build.sh tests
ctest --preset tests -j "$(nproc)"
if $all; then
  bash scripts/test-sanitized.sh
  bash fuzz/regression.sh
fi
