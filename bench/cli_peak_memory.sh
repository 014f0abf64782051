#!/usr/bin/env bash
# Peak memory of the command-line tool over generated documents, as a ratio to the result text
# it prints (target: at most 2), opening and printing, and opening and exporting both formats.
# The tool's own start-up memory (a single small worksheet) is shown and left out of the ratios.
# Usage: bench/cli_peak_memory.sh build/runtime/zelmora-sqrt-cli [COUNT...]
set -euo pipefail
cli=$(realpath "$1"); shift
counts=("${@:-1000 10000 100000}")
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
cd "$work"
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
idle=$(peak "$cli" --worksheet 2)
echo "start-up peak: ${idle} KiB"
printf '%-12s %14s %12s %12s %12s\n' calculations result_bytes print_ratio export_ratio export_s
for n in ${counts[*]}; do
  awk -v n="$n" 'BEGIN { printf "%d\r\n", n; for (k = 1; k <= n; k++) printf "%d\r\n%d%s\r\n", k, k * 397 + 3, (k % 3 == 0 ? ",25" : "") }' >doc.zlr_sqr
  bytes=$("$cli" --encoding cp1252 --format ,2N.10 --open doc.zlr_sqr | wc -c)
  printed=$(peak "$cli" --format ,2N.10 --open doc.zlr_sqr)
  start=$(date +%s.%N)
  exported=$(peak "$cli" --format ,2N.10 --open doc.zlr_sqr --html page.html --rtf doc.rtf)
  seconds=$(echo "$(date +%s.%N) - $start" | bc)
  printf '%-12s %14s %12.2f %12.2f %12.2f\n' "$n" "$bytes" "$(echo "($printed - $idle) * 1024 / $bytes" | bc -l)" \
    "$(echo "($exported - $idle) * 1024 / $bytes" | bc -l)" "$seconds"
done
