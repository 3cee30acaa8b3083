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
# One month of every service; its errors in $office/stderr.
run_month() {
  for ((n = 1; n <= services; n++)); do
    "$build/permpay" --payroll --service "$(printf 'S%04d' "$n")" --month "$1" \
      --year "$year" --mode list --output file --post >/dev/null 2>"$office/stderr" || return 1
  done
}

# Each month's wall clock, and the processor time of its runs (user + system), which the
# shared disk's waits do not blur: a cost growing with the files shows in both.
TIMEFORMAT='%3R %3U %3S'
first="" first_cpu=""
for month in 3 4 5; do
  if ! timing=$( { time run_month "$month"; } 2>&1 ); then cat "$office/stderr" >&2; exit 1; fi
  read -r seconds user system <<<"$timing"
  cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.3f", u + s }')
  first=${first:-$seconds}
  first_cpu=${first_cpu:-$cpu}
  awk -v m="$month" -v t="$seconds" -v f="$first" -v c="$cpu" -v fc="$first_cpu" \
      -v n=$((services * employees)) 'BEGIN {
    printf "month %d: %7.3f s  %8.0f employees/s  %.2f x month 3   processor %6.3f s  %.2f x month 3\n",
           m, t, n / t, t / f, c, c / fc }'
done
