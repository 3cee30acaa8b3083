#!/bin/bash
# subpay's back pay in a real terminal, in a fresh demo office, as a clerk pays it: the
# payroll lists' menu, list mode, " Αναδρομικά " to a file with posting, service 1, the
# first substitute entitled to the grade above his for the last month before the payroll
# month (one piece, from its 1st to the end offered), closed with "Ο" after his results,
# then Esc at the next choice. The list shows him on the entitled grade, the payment
# authority's file is well formed and adds up, his record holds the entitled grade, and the
# register's difference slot carries the month.
# Usage: subpay_back_pay.sh BUILD_DIR
set -u
build=${1:?usage: subpay_back_pay.sh BUILD_DIR}
program=$(cd "$build" && pwd)/subpay
socket=payroll-subpay-back-pay-e2e-$$
. "$(dirname "$0")/tmux_harness.bash"

# The piece is the month before the payroll month (this month): in August and September
# that month is outside the demo's school year, so nobody served in it.
pay_month=$((10#$(date +%m)))
pay_year=$(date +%Y)
piece_month=$((pay_month == 1 ? 12 : pay_month - 1))
piece_year=$((pay_month == 1 ? pay_year - 1 : pay_year))
if [ "$piece_month" = 7 ] || [ "$piece_month" = 8 ]; then
  echo "the month before this one is outside the demo's school year: skipped"
  exit 77
fi
office=$work/office
folder=$office/anapl
grade_of_first() { od -An -tu1 -j118 -N1 "$folder/DIM1VOL.eap" | tr -d ' '; }

open_office --demo
wait_for "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α" || exit 1
grade=$(grade_of_first)
entitled=$((grade - 1))  # a lower grade number pays more

keys Enter
wait_for " Καταστάσεις" || exit 1
keys Enter
wait_for " Αναδρομικά" || exit 1
keys Down Down Down Down Down Down Enter
wait_for " Καταχ. σε Μητρώο" || exit 1
keys Home Enter Home Down Enter                 # to the file, with posting
wait_for "Εξοδος            : Αρχείο" || exit 1
wait_for "Καταχ. σε Μητρώο  : ναι" || exit 1
keys End Enter
wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
keys 1 Enter
wait_for "Δώσε τον α/α του εκπαιδευτικού" || exit 1
keys Enter                                      # the first substitute
wait_for "ΔΙΑΦΟΡΕΣ" || exit 1
text "$(printf '01/%02d/%d' "$piece_month" "$piece_year")"
keys Enter Enter Enter                          # the start; the end offered; the branch
keys BSpace BSpace
text "$entitled"
keys Enter End
wait_for "Θα συνεχίσεις με τον ίδιο; (Ν/Ο)" || exit 1
keys O
wait_for "ΣΤΟ ΔΙΚΑΙΟΥΧΟ" || exit 1
keys x
wait_for "Δώσε τον α/α του εκπαιδευτικού" || exit 1
escape
wait_for "prints\\DIM1VOL.dia" || exit 1
wait_for "Διαφορές" || exit 1

list=$folder/prints/DIM1VOL.dia
greek "$list" | grep -q "ΑΝΑΔΡΟΜΙΚΑ" || fail "the list has not the back pay's title"
greek "$list" | grep -qE "^│[0-9 ]{7} *$entitled " ||
  fail "the list does not show the entitled grade $entitled"
[ "$(grade_of_first)" = "$entitled" ] || fail "the record holds grade $(grade_of_first), not $entitled"
xml=$(ls "$office"/xml/*Διαφορές*.xml 2>/dev/null | head -n 1)
[ -n "$xml" ] || fail "no payment authority's file of the differences"
if [ -n "$xml" ]; then
  xmllint --noout "$xml" || fail "the payment authority's file is not well formed"
  python3 - "$xml" <<'EOF' || fail "the payment authority's file does not add up"
import re, sys
xml = open(sys.argv[1], encoding="utf-8").read()
def total(attribute):
    return float(re.search(r'<totals [^>]*%s="([0-9.]+)' % attribute, xml).group(1))
def added(tag, attribute="amount"):
    return round(sum(float(v) for v in re.findall(r'<%s [^>]*%s="([0-9.]+)"' % (tag, attribute), xml)), 2)
assert abs(total("gross") - added("gr")) < 0.005, "gross"
assert abs(total("deduction") - added("de")) < 0.005, "deduction"
assert abs(total("employerTax") - added("et")) < 0.005, "employer"
assert abs(total("netAmount1") - added("netAmount1", "value")) < 0.005, "net"
assert abs(total("gross") - total("deduction") - total("netAmount1") - total("netAmount2")) < 0.005
EOF
fi
# The difference is booked to the piece's month in the first difference slot (25): its mark.
mark=$(od -An -tu1 -j$((24 * 235)) -N1 "$folder/mhtr/DIM1VOL.mtr" | tr -d ' ')
[ "$mark" = "$piece_month" ] || fail "the difference slot's mark is $mark, not $piece_month"
keys x
wait_for "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α" || exit 1
keys End Enter
wait_for " Τέλος      " || exit 1
keys Down Enter                                 # " Τέλος"
wait_for "Ευχαριστούμε για τη συνεργασία" || exit 1
for _ in $(seq 150); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$work/status" 2>/dev/null)"

[ "$failures" = 0 ] && echo "subpay's back pay: ok"
exit $((failures > 0))
