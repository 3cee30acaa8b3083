# The end-to-end scripts' hands and eyes in a real terminal, sourced after `program` is set:
# a tmux server of the script's own (socket `socket`, set before sourcing), a temporary
# folder `work` removed at the end with the server, the failures counted, and the clerk's
# keys and screen. The office session is "office"; screen_of and wait_on take another one.
# With E2E_HISTORY set the screen includes what scrolled off it.
command -v tmux >/dev/null || { echo "tmux not installed: skipped"; exit 77; }
[ -x "$program" ] || { echo "missing $program"; exit 1; }

work=$(mktemp -d)
config=$work/tmux.conf
echo "set -g remain-on-exit on" >"$config"
tm() { timeout 10 tmux -u -L "$socket" -f "$config" "$@"; }
cleanup() { tm kill-server >/dev/null 2>&1; rm -rf "$work"; }
trap cleanup EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The screen of SESSION, wrapped lines joined.
screen_of() { tm capture-pane -p -J ${E2E_HISTORY:+-S -} -t "$1"; }
# wait_on SESSION TEXT: up to 15 s for TEXT to appear on the screen.
wait_on() {
  for _ in $(seq 150); do
    screen_of "$1" | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  fail "session $1: \"$2\" did not appear; screen was:"
  screen_of "$1"
  return 1
}
# open_office [--demo]: a fresh installation in $work/office (the demo office with --demo)
# and the program started in it on an 80 x 25 terminal, session "office"; its exit status
# goes to $work/status.
open_office() {
  "$program" --init "$work/office" "$@" >/dev/null || { echo "FAIL: --init"; exit 1; }
  tm new-session -d -s office -x 80 -y 25 \
    "cd $work/office && env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color $program; echo \$? >$work/status"
}
screen() { screen_of office; }
wait_for() { wait_on office "$1"; }
keys() { tm send-keys -t office "$@"; }
# Esc alone, given time to stand alone: keys sent right after it would read as a sequence.
escape() { keys Escape; sleep 0.3; }
text() { tm send-keys -t office -l "$1"; }
# The files of the office in UTF-8 (their texts are code page 737).
greek() { iconv -f CP737 -t UTF-8 -c "$1"; }
# From the register menu: the certificate of a month (" Βεβ. Αποδοχών μήνα") into a file,
# of service 1, up to the question of the employee.
certificate_of_a_month() {
  wait_for "Μ Η Τ Ρ Ω Ο" || exit 1
  keys Right Enter
  wait_for " Βεβ. Αποδοχών μήνα" || exit 1
  keys Down Down Down Enter
  wait_for " Κατακόρ.γραμμές" || exit 1
  keys Home Enter Home Enter Enter
  wait_for "Δώσε τον α/α της υπηρεσίας" || exit 1
  keys 1 Enter
  wait_for "Δώσε τον α/α του εκπαιδευτικού" || exit 1
}

# The end of the day from the register menu: back to the payroll menu, "end of work", the
# program's thanks and its exit status 0 (the session's command writes it to $work/status).
end_of_day() {
  wait_for "Μ Η Τ Ρ Ω Ο" || exit 1
  keys End Enter
  wait_for " Μισθοδοσία" || exit 1
  keys Down Enter
  wait_for "Ευχαριστούμε για τη συνεργασία" || exit 1
  for _ in $(seq 150); do [ -s "$work/status" ] && break; sleep 0.1; done
  [ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$work/status" 2>/dev/null)"
}
