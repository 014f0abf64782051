#!/usr/bin/env bash
# Builds everything but the benchmarks a second time into ./build-asan with AddressSanitizer
# (leaks included) and UndefinedBehaviorSanitizer, and runs every test there, window tests
# included. Any sanitizer report fails the run, also one from a program a test starts.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
reports="$root/build-asan/sanitizer-reports"
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
export ASAN_OPTIONS="detect_leaks=1:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

# Test discovery runs the test programs while building, so the options hold there too.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DZELMORA_BUILD_BENCHMARKS=OFF >/dev/null
rm -rf "$reports"
mkdir -p "$reports"
cmake --build build-asan -j "$(nproc)"

status=0
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "Sanitizer reports:" >&2
  cat "$reports"/* >&2
  status=1
fi
exit "$status"
