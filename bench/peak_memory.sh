#!/usr/bin/env bash
# The time and peak memory of the commands that read a whole service, each run once over a
# generated office of EMPLOYEES employees (the payroll of the month posted first, so that
# its register slot and bank list exist): the employees listing, the register printout with
# its PDF, the SEPA file of the bank list, and the payslips in one PDF of the first PAYSLIPS
# employees (a PDF page costs a millisecond or two, so the whole office would take minutes).
# Usage: bench/peak_memory.sh [BUILD_DIR] [EMPLOYEES] [PAYSLIPS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
employees=${2:-50000}
payslips=${3:-5000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
month=3
year=$(date +%Y)

# Runs a command in the office; prints its label, wall-clock time and peak memory.
measure() {
  local label=$1
  shift
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" ||
    { cat "$work/stderr" >&2; exit 1; }
  awk -v l="$label" '{ printf "%-40s %7.2f s %7.1f MB\n", l, $1, $2 / 1024 }' "$work/time"
}

"$build/permpay" --init "$work/office" --demo --employees "$employees" >/dev/null
cd "$work/office"
echo "peak memory, $employees employees"
measure "--payroll --post" "$build/permpay" --payroll --service DIM1VOL --month "$month" \
  --year "$year" --mode list --output file --post
measure "--employees --format json" "$build/permpay" --employees --service DIM1VOL --format json
measure "--employees --format csv" "$build/permpay" --employees --service DIM1VOL --format csv
measure "--printout register --output pdf" "$build/permpay" --printout register --service DIM1VOL \
  --output pdf --year "$year"
measure "--bank sepa" "$build/permpay" --bank sepa --list sxoleia/prints/DIM1VOL.el1 \
  --debit-date "01/$month/$year" --service DIM1VOL --output "$work/sepa.xml"
positions=$(seq -s, 1 "$payslips")
measure "--payslips --one-file, $payslips employees" "$build/permpay" --payslips --service DIM1VOL \
  --slot "$month" --year "$year" --one-file --positions "$positions"
