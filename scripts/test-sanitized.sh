#!/usr/bin/env bash
# Builds everything a second time into ./build-asan with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer, and runs every test there but the packaging check, window tests
# included. Any sanitizer report fails the run, also one from a program a test starts.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
reports="$root/build-asan/sanitizer-reports"
# intercept_tls_get_addr=0: GCC 12's LeakSanitizer keeps its own records of the dynamic TLS
# blocks of loaded libraries, and under Debian 12's glibc a record can hold a stale range that
# crashes its tracer ("Tracer caught signal 11") depending on where the heap lies. Without the
# records, static TLS and every thread's stack are still searched for pointers.
export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0:log_path=$reports/asan"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

# The build runs the logo writer, so its reports count too.
rm -rf "$reports"
mkdir -p "$reports"
bash scripts/build.sh asan

status=0
ctest --preset asan -j "$(nproc)" || status=$?
if compgen -G "$reports/*" >/dev/null; then
  echo "Sanitizer reports:" >&2
  cat "$reports"/* >&2
  status=1
fi
exit "$status"
