#!/usr/bin/env bash
# Times a whole office's month, month after month: SERVICES services of EMPLOYEES employees
# each (bench/many_services.py), every service's payroll list run with its files and the
# register posting (--payroll --post), for months 3, 4 and 5. The working folders fill up
# with every month's files (a bank list file and an XML file per service), so a month that
# takes longer than the one before shows a cost growing with the files in the folders.
# Usage: bench/services_month.sh [BUILD_DIR] [SERVICES] [EMPLOYEES]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
services=${2:-500}
employees=${3:-200}
here=$(cd "$(dirname "$0")" && pwd)
office=$(mktemp -d)
trap 'rm -rf "$office"' EXIT
year=$(date +%Y)

"$build/permpay" --init "$office" --demo --employees "$employees" >/dev/null
python3 "$here/many_services.py" "$office/sxoleia" "$services"
cd "$office"
echo "$services services x $employees employees"
first=""
for month in 3 4 5; do
  start=$(date +%s.%N)
  for ((n = 1; n <= services; n++)); do
    "$build/permpay" --payroll --service "$(printf 'S%04d' "$n")" --month "$month" \
      --year "$year" --mode list --output file --post >/dev/null 2>"$office/stderr" ||
      { cat "$office/stderr" >&2; exit 1; }
  done
  end=$(date +%s.%N)
  seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", e - s }')
  first=${first:-$seconds}
  awk -v m="$month" -v t="$seconds" -v f="$first" -v n=$((services * employees)) 'BEGIN {
    printf "month %d: %7.3f s  %8.0f employees/s  %.2f x month 3\n", m, t, n / t, t / f }'
done
