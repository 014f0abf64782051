#!/usr/bin/env bash
# The fuzz regression of the test command: builds the targets, then runs each over its seed
# corpus and a fixed number of inputs made from it (same seed every time). Any crash, sanitizer
# report or broken expectation fails.
set -euo pipefail
cd "$(dirname "$0")/.."
. fuzz/targets.sh
bash fuzz/build.sh
runs="${FUZZ_REGRESSION_RUNS:-2000}"
scratch="$(mktemp -d -p "$([[ -d /dev/shm ]] && echo /dev/shm || echo /tmp)")"
trap 'rm -rf "$scratch"' EXIT
for target in "${FUZZ_TARGETS[@]}"; do
  mkdir -p "$scratch/$target"
  start=$SECONDS
  if ! (cd "$scratch" && "$OLDPWD/build-fuzz/fuzz/$target" -seed=1 -runs="$runs" -max_len=4096 -timeout=20 \
          -artifact_prefix="$scratch/$target-" "$scratch/$target" "$OLDPWD/fuzz/corpus/$target" \
          >"$scratch/$target.log" 2>&1); then
    cat "$scratch/$target.log"
    echo "fuzz regression failed: $target (input kept as $scratch/$target-*)" >&2
    trap - EXIT
    exit 1
  fi
  echo "$target: $(grep -o 'Done [0-9]* runs' "$scratch/$target.log" || echo done) in $((SECONDS - start)) s"
done
