#!/bin/bash
# A month of subpay in a real terminal, in a fresh demo office, as a clerk pays it: the
# payroll lists' menu, list mode, the regular month of this month to a file with posting,
# service 1; then the same month printed again from the register (register printouts item
# " Μισθοδοτ. Καταστάσεις "). The list, the bank list file and the payment authority's file
# are read on disk, the reprint must be the list of the run, and the register's slot marks
# must be the days of service.
# Usage: subpay_month.sh BUILD_DIR
set -u
build=${1:?usage: subpay_month.sh BUILD_DIR}
program=$(cd "$build" && pwd)/subpay
socket=payroll-subpay-month-e2e-$$
. "$(dirname "$0")/tmux_harness.bash"

# subpay pays this month (without SAMONIMOI).
months=(ΙΑΝΟΥΑΡΙΟΣ ΦΕΒΡΟΥΑΡΙΟΣ ΜΑΡΤΙΟΣ ΑΠΡΙΛΙΟΣ ΜΑΙΟΣ ΙΟΥΝΙΟΣ ΙΟΥΛΙΟΣ ΑΥΓΟΥΣΤΟΣ
        ΣΕΠΤΕΜΒΡΙΟΣ ΟΚΤΩΒΡΙΟΣ ΝΟΕΜΒΡΙΟΣ ΔΕΚΕΜΒΡΙΟΣ)
pay_month=$((10#$(date +%m)))
pay_year=$(date +%Y)
month_name=${months[$((pay_month - 1))]}
office=$work/office
folder=$office/anapl

open_office --demo
wait_for "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α" || exit 1

# The payroll list (the menu starts on it): list mode, the regular month offered, to a file
# with posting, service 1.
keys Enter
wait_for " Καταστάσεις" || exit 1
keys Enter
wait_for " Αποζημίωση Αδείας" || exit 1
keys Enter Enter Enter
wait_for " Καταχ. σε Μητρώο" || exit 1
keys Home Enter Home Down Enter Enter
wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
keys 1 Enter
wait_for "Πάτα ένα πλήκτρο" || exit 1
wait_for "prints\\DIM1VOL.mis" || exit 1
wait_for "xml\\DIM1VOL $month_name $pay_year.xml" || exit 1
wait_for "prints\\DIM1VOL.el1" || exit 1
xml="$office/xml/DIM1VOL $month_name $pay_year.xml"
xmllint --noout "$xml" || fail "the payment authority's file is not well formed"
grep -q 'contractType="22"' "$xml" || fail "no substitute's contract type in the file"
greek "$folder/prints/DIM1VOL.mis" | grep -q "ΙΚΑεργ" || fail "the list has not subpay's columns"
greek "$folder/prints/DIM1VOL.mis" | grep -q "ΙΚΑ ΑΣΦΑΛΙΣΜΕΝΟΥ" || fail "the credit note withholds no ΙΚΑ"
greek "$folder/prints/DIM1VOL.el1" | grep -q "Σ Υ Ν Ο Λ Α" || fail "the bank list file has no totals"
# Every substitute of the demo serves the whole month: 30 days in the month's mark.
marks=$(od -An -tu1 -v -w5875 "$folder/mhtr/DIM1VOL.mtr" |
        awk -v m="$pay_month" '{ print $((m - 1) * 235 + 1) }' | sort -u | tr '\n' ' ')
[ "$marks" = "30 " ] || fail "the month's marks are \"$marks\", not the 30 days of service"
cp "$folder/prints/DIM1VOL.mis" "$work/posted.mis"
keys x; sleep 0.3

# The same month from the register: register menu, printouts, the payroll lists.
keys End Enter
wait_for " Μητρώο" || exit 1
keys Enter
wait_for "Μ Η Τ Ρ Ω Ο" || exit 1
keys Right Enter
wait_for " Μισθοδοτ. Καταστάσεις" || exit 1
keys Enter
wait_for " Καταστάσεις" || exit 1
keys Enter
wait_for " Κανονική Μισθοδοσία" || exit 1
keys Enter Enter Enter
wait_for " Κατάσταση" || exit 1
keys Home Enter                                   # to the file
wait_for "Εξοδος            : Αρχείο" || exit 1
keys End Enter
wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
keys 1 Enter
wait_for "Πάτα ένα πλήκτρο" || exit 1
wait_for "prints\\DIM1VOL.mis" || exit 1
cmp -s "$work/posted.mis" "$folder/prints/DIM1VOL.mis" || fail "the reprint is not the list of the run"
keys x; escape
end_of_day

[ "$failures" = 0 ] && echo "subpay's month: ok"
exit $((failures > 0))
