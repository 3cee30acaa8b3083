#!/bin/bash
# The shell in a real terminal: the built permpay in a fresh --init installation shows the
# top bar and the spaced title of the payroll menu, opens the register menu through the
# end-of-work submenu and ends with the thanks message, exit code 0.
# Usage: shell_menus.sh BUILD_DIR
set -u
build=${1:?usage: shell_menus.sh BUILD_DIR}
program=$(cd "$build" && pwd)/permpay
socket=payroll-shell-e2e-$$
E2E_HISTORY=1
. "$(dirname "$0")/tmux_harness.bash"

open_office

wait_for "ΓΡΑΦΕΙΟ ΜΙΣΘΟΔΟΣΙΑΣ" || exit 1           # the top bar of the settings file
wait_for "Μ Ι Σ Θ Ο Δ Ο Σ Ι Α" || exit 1           # the payroll menu's spaced title
tm send-keys -t office Right Right Right Enter     # item 5: end of work
wait_for " Μητρώο" || exit 1
tm send-keys -t office Enter                       # " Μητρώο": the register menu
wait_for "Μ Η Τ Ρ Ω Ο" || exit 1
tm send-keys -t office End Enter                   # item 5: end of work
wait_for " Μισθοδοσία" || exit 1
tm send-keys -t office Down Enter                  # " Τέλος"
wait_for "Ευχαριστούμε για τη συνεργασία" || exit 1
for _ in $(seq 150); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "exit status $(cat "$work/status" 2>/dev/null)"

[ "$failures" = 0 ] && echo "shell menus: ok"
exit $((failures > 0))
