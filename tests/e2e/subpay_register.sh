#!/bin/bash
# The register side of subpay in a real terminal, in a fresh demo office: an amount added by
# hand into a month's slot of the first substitute (register management, " Αθροιση σε
# εγγραφή"), that month's earnings certificate into its file, and the year end of the
# service. The certificate is read on disk (its amounts and subpay's wording), and year end
# leaves the compacted employee file, its backup, an empty register of 5875-byte records and
# the old register, slot and all, under its year's name.
# Usage: subpay_register.sh BUILD_DIR
set -u
build=${1:?usage: subpay_register.sh BUILD_DIR}
program=$(cd "$build" && pwd)/subpay
socket=payroll-subpay-e2e-$$
. "$(dirname "$0")/tmux_harness.bash"
# A money field emptied, then the amount typed.
amount() { keys C-h C-h C-h C-h C-h C-h C-h; text "$1"; }

office=$work/office
folder=$office/anapl
open_office --demo
wait_for "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α" || exit 1
keys End Enter
wait_for " Μητρώο" || exit 1
keys Enter
wait_for "Μ Η Τ Ρ Ω Ο" || exit 1

# November of the first substitute of service 1, added into by hand: basic salary, family
# allowance, ΜΤΠΥ, tax and the two ΙΚΑ shares; the totals follow.
keys Enter
wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
keys 1 Enter
wait_for " Αθροιση σε εγγραφή" || exit 1
keys Down Down Enter
wait_for "Δώσε τον α/α του εκπαιδευτικού" || exit 1
keys Enter
wait_for "Αριθμός Εγγραφής" || exit 1
text 11; keys Enter
wait_for "Θα αθροίσεις σε  ΑΥΤΗ την εγγραφή" || exit 1
text N
wait_for "Α Π Ο Λ Α Β Ε Σ" || exit 1
amount 400; keys Enter; amount 20; keys Right; amount 4.20; keys Up; amount 10
keys Right Down Down Down Down Down Down; amount 70.50; keys Down; amount 39.90; keys Enter
wait_for "ΣΤΟ ΔΙΚΑΙΟΥΧΟ   365.90" || exit 1
keys End
wait_for "Αριθμός Εγγραφής" || exit 1
escape
escape
wait_for " Αλλαγή υπηρεσίας" || exit 1
escape

# November's earnings certificate of that substitute into its file.
certificate_of_a_month
keys Enter
wait_for "Μήνας :" || exit 1
keys C-h C-h; text 11; keys Enter
wait_for "Δώσε τον α/α του εκπαιδευτικού" || exit 1
escape
wait_for "Εργαζόμενοι     : 1" || exit 1
wait_for "prints\\DIM1VOL.beb" || exit 1
certificate=$(greek "$folder/prints/DIM1VOL.beb")
grep -q "με ΜΚ [0-9]* και παίρνει τις παρακάτω αποδοχές:" <<<"$certificate" ||
  fail "the certificate does not go on after the pay grade"
grep -q "ΦΕΚ" <<<"$certificate" && fail "the certificate tells a length of service"
grep -q "ΝΟΕΜΒΡΙΟΣ" <<<"$certificate" || fail "the certificate is not of November"
grep -q "ΑΚΑΘΑΡΙΣΤΑ  *490.50  *ΤΠΔΥ" <<<"$certificate" || fail "no gross of 490.50 on the certificate"
grep -q "ΣΤΟ ΔΙΚΑΙΟΥΧΟ  *365.90  *ΣΥΝΟΛΟ ΙΚΑ  *110.40" <<<"$certificate" ||
  fail "no amount paid of 365.90 on the certificate"
keys x; escape

# Year end of service 1 behind its code.
wait_for "Μ Η Τ Ρ Ω Ο" || exit 1
keys Right Enter
wait_for "Παρακαλώ δώστε τον κωδικό" || exit 1
text VRAXOI
wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
keys 1 Enter
wait_for "για ΑΥΤΗ την υπηρεσία (Ν/Ο)" || exit 1
text N
wait_for "Συνολο Αρχειου  = 4" || exit 1
wait_for "mhtr\\DIM1VOL.mtr" || exit 1
[ -s "$folder/DIM1VOL.BAK" ] || fail "no DIM1VOL.BAK"
[ "$(stat -c %s "$folder/DIM1VOL.eap")" = 1600 ] || fail "the employee file is not 4 records of 400 bytes"
[ "$(stat -c %s "$folder/mhtr/DIM1VOL.mtr")" = 23500 ] || fail "the new register is not 4 records of 5875 bytes"
[ -z "$(tr -d '\0' <"$folder/mhtr/DIM1VOL.mtr")" ] || fail "the new register is not empty"
archive=$(ls "$folder"/mhtr/DIM1VOL.*.mtr 2>/dev/null | head -1)
[ -n "$archive" ] || fail "no archive of the closed year"
# Slot 11 of the first record: its mark, one posting, at (11 - 1) x 235.
[ -n "$archive" ] && [ "$(od -An -tu1 -j 2350 -N1 "$archive" | tr -d ' ')" = 1 ] ||
  fail "the archive has lost November's slot"
keys x; escape

end_of_day

[ "$failures" = 0 ] && echo "subpay's register: ok"
exit $((failures > 0))
