#!/bin/bash
# One month of a clerk's work in a real terminal, in a fresh demo office: a new employee on
# the record form (kept with its pay screen), the payroll list of the month into its file
# with posting to the register, the EuroBank file of the list's bank list file, and the
# month's earnings certificate of the new employee into its file. After each run the
# closing summary is read from the screen: its figures' labels and every file by its folder
# (prints\DIM1VOL.mis, xml\DIM1VOL <MONTH> <YEAR>.xml, prints\DIM1VOL.el1,
# euro\F0000012.606, prints\DIM1VOL.beb), and the files are looked at on disk.
# Usage: clerk_month.sh BUILD_DIR
set -u
build=${1:?usage: clerk_month.sh BUILD_DIR}
program=$(cd "$build" && pwd)/permpay
socket=payroll-month-e2e-$$
. "$(dirname "$0")/tmux_harness.bash"

# The payroll month is the month after today's (January of next year in December).
months=(ΙΑΝΟΥΑΡΙΟΣ ΦΕΒΡΟΥΑΡΙΟΣ ΜΑΡΤΙΟΣ ΑΠΡΙΛΙΟΣ ΜΑΙΟΣ ΙΟΥΝΙΟΣ ΙΟΥΛΙΟΣ ΑΥΓΟΥΣΤΟΣ
        ΣΕΠΤΕΜΒΡΙΟΣ ΟΚΤΩΒΡΙΟΣ ΝΟΕΜΒΡΙΟΣ ΔΕΚΕΜΒΡΙΟΣ)
today_month=$((10#$(date +%m)))
pay_month=$((today_month % 12 + 1))
pay_year=$(( $(date +%Y) + today_month / 12 ))
month_name=${months[$((pay_month - 1))]}
office=$work/office

open_office --demo
wait_for "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α" || exit 1

# A new employee: the employee file of service 1, " Νέα εγγραφή", surname, first name, bank
# account, branch and grade, End; the month's pay screen kept with End; Esc twice.
keys Left Enter
wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
keys 1 Enter
wait_for " Νέα εγγραφή" || exit 1
keys Enter
wait_for "ΣΤΟΙΧΕΙΑ  ΕΚΠΑΙΔΕΥΤΙΚΟΥ" || exit 1
keys Enter Enter Enter Enter; text "ΝΕΟΣ"
keys Enter; text "ΠΕΤΡΟΣ"
keys Enter Enter Enter; text "012345678901234"
keys Enter Enter Enter Enter C-h C-h C-h; text "ΠΕ70"
keys Enter C-h; text "10"
keys End
wait_for "Α Π Ο Λ Α Β Ε Σ" || exit 1
keys End
wait_for "α/α 26" || exit 1                          # the form of the next new record
escape
wait_for " Αλλαγή υπηρεσίας" || exit 1
escape

# The payroll list: list mode, the regular payroll of the month offered, to a file with
# posting to the register, service 1.
keys Right Enter
wait_for " Καταστάσεις" || exit 1
keys Enter Enter Enter Enter
wait_for " Καταχ. σε Μητρώο" || exit 1
keys Home Enter Home Down Enter Enter
wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
keys 1 Enter
wait_for "Πάτα ένα πλήκτρο" || exit 1
wait_for "Εργαζόμενοι     : " || exit 1
wait_for "Σύνολο πληρωμής : " || exit 1
wait_for "Αρχεία:" || exit 1
wait_for "prints\\DIM1VOL.mis" || exit 1
wait_for "xml\\DIM1VOL $month_name $pay_year.xml" || exit 1
wait_for "prints\\DIM1VOL.el1" || exit 1
greek "$office/sxoleia/prints/DIM1VOL.el1" | grep -q "ΝΕΟΣ ΠΕΤΡΟΣ *012345678901234" ||
  fail "the new employee is not in the bank list file"
[ -s "$office/xml/DIM1VOL $month_name $pay_year.xml" ] || fail "no XML file of the month"
keys x

# The bank file: " Αρχείο Καταστάσεων" of the other printouts, service 1, B on the bank list
# file, EuroBank with payroll number 12, Συνέχεια..
keys Right Enter
wait_for " Αρχείο Καταστάσεων" || exit 1
keys End Enter
wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
keys 1 Enter
wait_for ".el1  $month_name $pay_year" || exit 1
keys B
wait_for " EuroBank" || exit 1
keys Enter
wait_for "Α/Α Μισθοδοσίας" || exit 1
keys Home Enter; text "12"; keys Enter Enter
wait_for "Ατομα : " || exit 1
wait_for "Συνολικό Ποσό : " || exit 1
wait_for "euro\\F0000012.606" || exit 1
grep -q "012345678901234" "$office/euro/F0000012.606" || fail "the new employee is not in the bank file"
keys x; escape; escape; escape

# The month's earnings certificate of the new employee (number 25) into a file, from the
# register menu.
wait_for "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α" || exit 1
keys End Enter
wait_for " Μητρώο" || exit 1
keys Enter
certificate_of_a_month
keys C-h C-h C-h C-h; text "25"; keys Enter
wait_for "Μήνας :" || exit 1
text "$pay_month"; keys Enter
wait_for "Δώσε τον α/α του εκπαιδευτικού 25" || exit 1
escape
wait_for "Εργαζόμενοι     : 1" || exit 1
wait_for "prints\\DIM1VOL.beb" || exit 1
greek "$office/sxoleia/prints/DIM1VOL.beb" | grep -q "ο/η ΝΕΟΣ ΠΕΤΡΟΣ" ||
  fail "the certificate is not the new employee's"
greek "$office/sxoleia/prints/DIM1VOL.beb" | grep -q "$month_name $pay_year" ||
  fail "the certificate is not of the month posted"

# The end of the day.
keys x; escape
end_of_day

[ "$failures" = 0 ] && echo "clerk's month: ok"
exit $((failures > 0))
