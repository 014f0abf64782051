#!/usr/bin/env bash
# The root of 2 to 1,000 places through the command-line tool's exact digits worksheet beside
# bc -l at scale=1000, as the ratio of their times in one run.
# Usage: bench/exact_digits_vs_bc.sh build/runtime/zelmora-sqrt-cli [RUNS]
set -euo pipefail
cli=$(realpath "$1")
runs=${2:-5}
seconds() {
  local start end
  start=$(date +%s.%N)
  for _ in $(seq "$runs"); do "$@" >/dev/null; done
  end=$(date +%s.%N)
  echo "($end - $start) / $runs" | bc -l
}
tool=$(seconds "$cli" --worksheet --root-places 1000 --format ,2N.10 2)
bc_time=$(seconds sh -c 'echo "scale=1000; sqrt(2)" | bc -l')
bytes=$("$cli" --worksheet --root-places 1000 --format ,2N.10 2 | wc -c)
printf 'worksheet bytes: %s\n' "$bytes"
printf 'tool: %.4f s   bc: %.4f s   tool/bc: %.1f\n' "$tool" "$bc_time" "$(echo "$tool / $bc_time" | bc -l)"
