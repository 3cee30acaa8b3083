#!/bin/bash
# The terminal layer in a real terminal: tests/term_echo in tmux draws a double frame with a
# Greek title and echoes key codes; we read the screen back. Also: the frame survives the
# end (no alternate screen), and a small terminal or a non-UTF-8 locale is refused with a
# message. Usage: terminal_echo.sh BUILD_DIR
set -u
build=${1:?usage: terminal_echo.sh BUILD_DIR}
program=$build/tests/term_echo
socket=payroll-e2e-$$
E2E_HISTORY=1
. "$(dirname "$0")/tmux_harness.bash"

# The exit code of the program of SESSION, empty while it runs. The shell of the pane
# records it: tmux itself may take its time to notice that a pane's program has ended.
status() { cat "$work/$1.status" 2>/dev/null; }

# wait_dead SESSION: up to 15 s for the program to end and tmux to record its exit code.
wait_dead() {
  for _ in $(seq 150); do
    [ -n "$(status "$1")" ] && return 0
    sleep 0.1
  done
  fail "session $1: the program did not end"
  return 1
}

# start SESSION WIDTH HEIGHT LOCALE [TERM]
start() {
  tm new-session -d -s "$1" -x "$2" -y "$3" \
    "env LANG=$4 LC_ALL=$4 TERM=${5:-xterm-256color} $program; echo \$? >$work/$1.status"
}

# The echo: Up, Esc (alone, so the decoder must not wait for a sequence), a Greek letter.
start echo 80 25 C.UTF-8
wait_on echo "ΔΟΚΙΜΗ" || exit 1
tm send-keys -t echo Up
wait_on echo "18432"
tm send-keys -t echo Escape
wait_on echo "18432 27"
tm send-keys -t echo -l "α"
wait_on echo "18432 27 152"
for box in "╔═" "═╗" "║" "╚═" "═╝" "colours"; do
  screen_of echo | grep -qF -- "$box" || fail "box character or scheme \"$box\" missing"
done
# Colours: the title yellow (bright brown, 93), the frame light cyan (96) on blue (44).
colours=$(tm capture-pane -p -e -t echo)
for sgr in $'\e[93m ΔΟΚΙΜΗ' $'\e[96m' $'\e[44m'; do
  grep -qF -- "$sgr" <<<"$colours" || fail "colour ${sgr#?} missing"
done
tm send-keys -t echo q
wait_dead echo && wait_on echo "term_echo: end" && {
  screen_of echo | grep -qF "ΔΟΚΙΜΗ" || fail "the last screen was lost at the end"
  [ "$(status echo)" = 0 ] || fail "echo: exit code $(status echo)"
}

# A terminal without colours gets the monochrome scheme.
start mono 80 25 C.UTF-8 vt100
wait_on mono "monochrome"
tm send-keys -t mono q

# Refusals: a message in English and Greek, a distinct exit code, no screen_of drawn.
start small 70 20 C.UTF-8
wait_dead small && {
  wait_on small "need at least 80 columns and 25 rows"
  wait_on small "τουλάχιστον 80 στήλες"
  [ "$(status small)" = 4 ] || fail "size: exit code $(status small)"
}
start ascii 80 25 C
wait_dead ascii && {
  wait_on ascii "not UTF-8"
  [ "$(status ascii)" = 3 ] || fail "locale: exit code $(status ascii)"
}

# Not a terminal at all (input from a file): refused before ncurses starts.
message=$(LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color timeout 10 "$program" </dev/null 2>&1 >/dev/null)
code=$?
[ "$code" = 2 ] || fail "not a terminal: exit code $code"
grep -qF "must be a terminal" <<<"$message" || fail "not a terminal: message \"$message\""

[ "$failures" = 0 ] && echo "terminal echo: all checks passed"
exit $((failures > 0))
