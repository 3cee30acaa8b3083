#!/bin/bash
# The batch commands' standard output: in a fresh demo office, --calc, --employees and the
# register utilities' tables (--check-files, --service-check) written to a full disk
# (/dev/full) end with status 1 and the Greek disk-full message, and the same commands
# written to a file end with status 0 and their lines.
# Usage: batch_output.sh BUILD_DIR
set -u
build=${1:?usage: batch_output.sh BUILD_DIR}
program=$(cd "$build" && pwd)/permpay
[ -x "$program" ] || { echo "missing $program"; exit 1; }
[ -w /dev/full ] || { echo "no /dev/full: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" --init "$work/office" --demo >/dev/null || { echo "FAIL: --init"; exit 1; }
cd "$work/office" || exit 1

failures=0
check() {  # NAME ARGUMENTS...
  local name=$1
  shift
  "$program" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  if [ "$status" -ne 0 ] || [ ! -s "$work/out" ]; then
    echo "FAIL: $name to a file: status $status"; cat "$work/err"; failures=$((failures + 1))
  fi
  "$program" "$@" >/dev/full 2>"$work/err"
  status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL: $name to /dev/full: status $status, not 1"; failures=$((failures + 1))
  fi
  if ! grep -qxF "permpay $1: standard output: Ο δίσκος είναι γεμάτος (101)" "$work/err"; then
    echo "FAIL: $name to /dev/full: message was:"; cat "$work/err"; failures=$((failures + 1))
  fi
}

check calc --calc --service DIM1VOL --month 5 --year 2024
check employees --employees --service DIM1VOL --format csv
check "check files" --check-files
check "service check" --service-check --service DIM1VOL

[ "$failures" -eq 0 ] && echo "batch output: all passed"
exit $((failures > 0))
