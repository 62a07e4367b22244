#!/bin/bash
# One short round of the bench: every program's row must carry a number in
# each column it measures. Checks no figure against a target.
# Usage: one_round_smoke_test.sh PATH_OF_MEASURE BUILD_DIR
# Exit status 77 (skipped) when Xvfb or dbus-run-session is missing.
set -u
source "$(dirname "$0")/../tools/programs.sh"
for tool in Xvfb dbus-run-session; do
    if ! command -v "$tool" > /dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

report=$(bash "$1" "$2" --rounds 1 --warm-up 0 --settle-ms 50)
status=$?
echo "$report"
[ "$status" -eq 0 ] || { echo "FAIL: the bench ended with status $status"; exit 1; }

number='[0-9]+\.[0-9] \([0-9.]+–[0-9.]+; [0-9.]+–[0-9.]+\)'
ratio='[0-9]+\.[0-9]{2} \([0-9.]+–[0-9.]+\)'
failures=0
for program in "${trainer_programs[@]}"; do
    floor_row="^\| floor beside $program \| $number \|  \| $number \|  \| $number \|  \| – \| – \|$"
    own_row="^\| $program \| $number \| $ratio \| $number \| $ratio \| $number \| $ratio \| $number \| $number \|$"
    echo "$report" | grep -Eq "$floor_row" || { echo "FAIL: no full row for the floor beside $program"; failures=$((failures + 1)); }
    echo "$report" | grep -Eq "$own_row" || { echo "FAIL: no full row for $program"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ]
