#!/usr/bin/env bash
# Fuzzes for as long as asked: fuzz/run.sh SECONDS [TARGET...] gives each target (all of them
# when none is named) SECONDS seconds, one job at a time. New inputs go to
# build-fuzz/corpus/<target>, crashing ones to build-fuzz/findings/; the seeds in fuzz/corpus are
# only read. Copy an input worth keeping into fuzz/corpus/<target> by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
. fuzz/targets.sh
seconds="${1:?usage: fuzz/run.sh SECONDS [TARGET...]}"
shift
(($#)) && FUZZ_TARGETS=("$@")
[[ -x build-fuzz/fuzz/${FUZZ_TARGETS[0]} ]] || bash fuzz/build.sh
mkdir -p build-fuzz/findings build-fuzz/work
for target in "${FUZZ_TARGETS[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "== $target for $seconds s"
  # With -jobs the run's output goes to fuzz-0.log in the working directory.
  (cd build-fuzz/work && "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -jobs=1 -workers=1 \
     -max_len=4096 -timeout=20 -print_final_stats=1 -artifact_prefix="$root/build-fuzz/findings/$target-" \
     "$root/build-fuzz/corpus/$target" "$root/fuzz/corpus/$target" >/dev/null 2>&1) ||
    echo "$target stopped on a finding: see build-fuzz/findings"
  mv build-fuzz/work/fuzz-0.log "build-fuzz/$target.log" 2>/dev/null || true
  grep -E "^stat::|Done [0-9]+ runs|ERROR|SUMMARY" "build-fuzz/$target.log" || true
done
