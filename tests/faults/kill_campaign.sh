#!/bin/bash
# A longer kill campaign than the tests run: KILLS (default 500) SIGKILLs at random moments of
# a 5,000-employee monthly posting run and as many of an overtime run, each followed by the
# checks of the fault tests (the files of before or of one clean run, all outputs or none).
#   tests/faults/kill_campaign.sh [BUILD_DIR] [KILLS]
set -euo pipefail
build=${1:-build}
PAYROLL_FAULT_KILLS=${2:-500} exec "$build/tests/fault_tests" --gtest_filter='PostingFaults.AKilled*'
