#!/usr/bin/env bash
# Times the real programs in batch mode over a large office: the monthly computation of every
# employee (--calc) and a whole payroll list with its XML and bank list files and the register
# posting (--payroll). Usage: bench/batch_payroll.sh [BUILD_DIR] [EMPLOYEES]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
employees=${2:-20000}
office=$(mktemp -d)
trap 'rm -rf "$office"' EXIT

"$build/permpay" --init "$office" --demo --employees "$employees" >/dev/null
cd "$office"
month=$(date +%-m)
year=$(date +%Y)

measure() {
  local label=$1; shift
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>"$office/stderr" || { cat "$office/stderr" >&2; exit 1; }
  end=$(date +%s.%N)
  awk -v l="$label" -v s="$start" -v e="$end" -v n="$employees" \
    'BEGIN { t = e - s; printf "%-28s %8.3f s  %10.0f employees/s\n", l, t, n / t }'
}

measure "--calc" "$build/permpay" --calc --service DIM1VOL --month "$month" --year "$year"
measure "--payroll list, file, post" "$build/permpay" --payroll --service DIM1VOL --month "$month" \
  --year "$year" --mode list --output file --post
