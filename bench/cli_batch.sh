#!/usr/bin/env bash
# The tool's batch path, timed in one run beside the engine alone in a streaming loop
# (worksheet_stream) and beside bc -l working out the same roots, so that the figures are ratios
# taken on the same machine at the same time. Targets: 100 radicands of 300 digits at most 1.3
# times the streaming loop and at most 0.5 times bc; 1,000 radicands of 12 digits no slower than
# bc; the peak memory of --worksheet --stdin the same for 1,000 and for LARGE radicands (within
# 10 %); and the time of a 100,000-calculation document.
# Usage: bench/cli_batch.sh build/runtime/zelmora-sqrt-cli build/bench/worksheet_stream [LARGE]
# (DOCUMENT_CALCULATIONS sets the document's size, RUNS the runs each time is the median of.)
set -euo pipefail
cli=$(realpath "$1")
stream=$(realpath "$2")
large=${3:-1000000}
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work"

# The median of RUNS runs (5 unless set): one run of a tenth of a second is mostly noise.
seconds() {
  local start times=()
  for _ in $(seq "${RUNS:-5}"); do
    start=$(date +%s.%N)
    "$@" >/dev/null
    times+=("$(echo "$(date +%s.%N) - $start" | bc)")
  done
  printf '%s\n' "${times[@]}" | sort -g | sed -n "$(( (${#times[@]} + 1) / 2 ))p"
}
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
digits() { awk -v n="$1" -v d="$2" 'BEGIN { srand(7); for (i = 0; i < n; i++) { s = int(1 + rand() * 9); for (k = 1; k < d; k++) s = s int(rand() * 10); print s } }'; }
# bc to the places of the worksheet (two, as ,2N.10 has them).
bcRoots() { { echo "scale=2"; sed 's/.*/sqrt(&)/' "$1"; } | BC_LINE_LENGTH=0 bc -l; }

row() {
  local name=$1 file=$2
  local tool engine calc
  tool=$(seconds bash -c "'$cli' --worksheet --format ,2N.10 --stdin <'$file'")
  engine=$(seconds bash -c "'$stream' <'$file'")
  calc=$(seconds bash -c "bcRoots '$file'")
  printf '%-28s %9.3f %9.3f %9.3f %12.2f %12.2f\n' "$name" "$tool" "$engine" "$calc" \
    "$(echo "$tool / $engine" | bc -l)" "$(echo "$tool / $calc" | bc -l)"
}
export -f bcRoots

printf '%-28s %9s %9s %9s %12s %12s\n' batch tool_s engine_s bc_s tool/engine tool/bc
digits 100 300 >long.txt
row "100 x 300 digits" long.txt
digits 1000 12 >short.txt
row "1,000 x 12 digits" short.txt

export -f digits
small=$(peak bash -c "digits 1000 12 | '$cli' --worksheet --stdin")
big=$(peak bash -c "digits $large 12 | '$cli' --worksheet --stdin")
printf 'peak memory of --worksheet --stdin: %s KiB for 1,000, %s KiB for %s (ratio %.2f)\n' \
  "$small" "$big" "$large" "$(echo "$big / $small" | bc -l)"

calculations=${DOCUMENT_CALCULATIONS:-100000}
awk -v n="$calculations" 'BEGIN { printf "%d\r\n", n; for (k = 1; k <= n; k++) printf "%d\r\n%d\r\n", k, k * 397 + 3 }' >doc.zlr_sqr
printf '%s-calculation document: %.2f s\n' "$calculations" "$(seconds "$cli" --format ,2N.10 --open doc.zlr_sqr)"
