#!/usr/bin/env bash
# Times the real programs in batch mode over a large office: the monthly computation of every
# employee (--calc) and a whole payroll list with its XML and bank list files and the register
# posting (--payroll), first with the employees listed in file order, then in an office
# whose list order is shuffled against the file order (each record's list_order, the word
# at its start, given a random permutation). Usage: bench/batch_payroll.sh [BUILD_DIR] [EMPLOYEES]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
employees=${2:-20000}
office=$(mktemp -d)
trap 'rm -rf "$office"' EXIT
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

run_office() {
  local order=$1
  rm -rf "$office" && mkdir "$office" && cd "$office"
  "$build/permpay" --init "$office" --demo --employees "$employees" >/dev/null
  if [ "$order" = shuffled ]; then
    find "$office" -iname '*.eap' -exec python3 -c '
import random, struct, sys
size = 514
data = bytearray(open(sys.argv[1], "rb").read())
orders = list(range(1, len(data) // size + 1))
random.Random(1).shuffle(orders)
for i, order in enumerate(orders):
    struct.pack_into("<H", data, i * size, order)
open(sys.argv[1], "wb").write(data)' {} \;
  fi
  measure "--calc, $order" "$build/permpay" --calc --service DIM1VOL --month "$month" --year "$year"
  measure "--payroll post, $order" "$build/permpay" --payroll --service DIM1VOL --month "$month" \
    --year "$year" --mode list --output file --post
}

run_office "file order"
run_office shuffled
