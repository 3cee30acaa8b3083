#!/usr/bin/env bash
# Times the real programs in batch mode over a large office, each command RUNS times, and
# prints medians: the monthly computation of every employee (--calc) and a whole payroll
# list with its XML and bank list files and the register posting (--payroll --post), each
# payroll run paired with runs of the floor (bench/payroll_floor.c: the same file bytes
# read and written by plain buffered I/O, then again made durable on the disk as the
# programs make their files), so that the ratios show the programs' own cost; the time the
# durable floor spends over the plain one is printed as the durability.
# Two offices: the employees listed in file order, and one as a file in long use looks
# (bench/shuffle_office.py: 5 % deleted, the list order shuffled against the file order).
# Then the payroll list of a fifth of the employees, for the time per employee as the
# service grows, and the peak memory of each command.
# Usage: bench/batch_payroll.sh [BUILD_DIR] [EMPLOYEES] [RUNS]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
employees=${2:-50000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
month=$(date +%-m)
year=$(date +%Y)
record_size=6775  # permpay's register record: 25 slots of 1 + 45 x 6 bytes
slot_size=271

# Runs a command in the current folder; sets `seconds` (wall clock) and `kib` (peak memory).
timed() {
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f %M -o "$work/kib" "$@" >/dev/null 2>"$work/stderr" ||
    { cat "$work/stderr" >&2; exit 1; }
  end=$(date +%s.%N)
  seconds=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }')
  kib=$(tail -n 1 "$work/kib")
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# make_office FOLDER COUNT ORDER: a demo office of one service, DIM1VOL, of COUNT employees.
make_office() {
  rm -rf "$1" && mkdir -p "$1"
  "$build/permpay" --init "$1" --demo --employees "$2" >/dev/null
  if [ "$3" = shuffled ]; then python3 "$here/shuffle_office.py" "$1/sxoleia/DIM1VOL.eap"; fi
}

# payroll_runs OFFICE COUNT LABEL: the payroll list RUNS times, each followed by the floors
# over the bytes it wrote; prints the medians and the ratios; sets `per_employee`.
payroll_runs() {
  local office=$1 count=$2 label=$3 i program=() floor=() durable=() memory=0 sync
  cd "$office"
  local eap=sxoleia/DIM1VOL.eap mtr=sxoleia/mhtr/DIM1VOL.mtr
  for ((i = 0; i < runs; i++)); do
    timed "$build/permpay" --payroll --service DIM1VOL --month "$month" --year "$year" \
      --mode list --output file --post
    program+=("$seconds")
    memory=$kib
    # The next run takes the next free bank list name: keep it at .el1.
    mv sxoleia/prints/DIM1VOL.el1 "$work/run.el1"
    for sync in "" --durable; do
      timed "$build/bench/payroll_floor" $sync "$eap" "$mtr" "$record_size" \
        $(((month - 1) * slot_size)) "$slot_size" \
        sxoleia/prints/DIM1VOL.mis "$work/floor.mis" "$work/run.el1" "$work/floor.el1" \
        xml/*.xml "$work/floor.xml"
      if [ -z "$sync" ]; then floor+=("$seconds"); else durable+=("$seconds"); fi
    done
  done
  local p f d
  p=$(printf '%s\n' "${program[@]}" | median)
  f=$(printf '%s\n' "${floor[@]}" | median)
  d=$(printf '%s\n' "${durable[@]}" | median)
  per_employee=$(awk -v t="$p" -v n="$count" 'BEGIN { print t / n }')
  # The durability is what making the files durable adds to the floor (its fsyncs); the run
  # less that time, against the plain floor, is the programs' own cost.
  awk -v l="$label" -v p="$p" -v f="$f" -v d="$d" -v n="$count" -v m="$memory" 'BEGIN {
    printf "%-30s %6.3f s %8.0f employees/s %6.1f MB  floor %5.3f s %5.2f x  durable %5.3f s %5.2f x\n",
           l, p, n / p, m / 1024, f, p / f, d, p / d
    printf "%-30s durability %5.3f s (%2.0f %% of the durable floor), the run without it %5.2f x the floor\n",
           "", d - f, 100 * (d - f) / d, (p - (d - f)) / f }'
  cd "$work"
}

calc_runs() {
  local office=$1 label=$2 i times=() memory=0
  cd "$office"
  for ((i = 0; i < runs; i++)); do
    timed "$build/permpay" --calc --service DIM1VOL --month "$month" --year "$year"
    times+=("$seconds")
    memory=$kib
  done
  local t
  t=$(printf '%s\n' "${times[@]}" | median)
  awk -v l="$label" -v t="$t" -v n="$employees" -v m="$memory" 'BEGIN {
    printf "%-30s %6.3f s %8.0f employees/s %6.1f MB\n", l, t, n / t, m / 1024 }'
  cd "$work"
}

echo "$employees employees, medians of $runs runs"
for order in "file order" shuffled; do
  make_office "$work/office" "$employees" "$order"
  calc_runs "$work/office" "--calc, $order"
  payroll_runs "$work/office" "$employees" "--payroll --post, $order"
done
whole=$per_employee
small=$((employees / 5))
make_office "$work/office" "$small" shuffled
payroll_runs "$work/office" "$small" "--payroll --post, shuffled, $small"
awk -v a="$whole" -v b="$per_employee" -v n="$employees" -v s="$small" \
  'BEGIN { printf "time per employee at %d / at %d: %.2f\n", n, s, a / b }'
