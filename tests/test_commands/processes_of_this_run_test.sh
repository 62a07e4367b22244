#!/bin/bash
# The test commands' check of what a run leaves running: it names and ends
# the processes of its own run, orphans and their children too, and leaves
# those of another run alone.
# Usage: processes_of_this_run_test.sh PATH_OF_tools/processes-of-this-run.sh
set -u
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Another run's process, marked before this one marks itself.
RADIX_QUIZ_RUN=another-run sleep 300 &
other=$!
trap 'kill "$other" 2> /dev/null' EXIT
source "$1"

output=$(check_processes_of_this_run) || fail "a run that left nothing failed: $output"
[ -z "$output" ] || fail "a run that left nothing was told: $output"

# Left behind as a test would leave them: orphaned, and one started by an orphan.
(sleep 301 > /dev/null 2>&1 &)
(bash -c 'sleep 302 > /dev/null 2>&1 & wait' > /dev/null 2>&1 &)
deadline=$((SECONDS + 30))
until [ "$(marked_processes | wc -l)" -ge 3 ] || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.05; done
output=$(check_processes_of_this_run) && fail "a run that left processes passed"
for left in 'sleep 301' 'sleep 302' 'bash -c sleep 302'; do
    grep -Eq "^ +[0-9]+ $left" <<< "$output" || fail "\"$left\" not named: $output"
done
grep -q 'sleep 300' <<< "$output" && fail "another run's process named: $output"
[ -z "$(marked_processes)" ] || fail "left running after the check: $(marked_processes)"
kill -0 "$other" 2> /dev/null || fail "another run's process was ended"
check_processes_of_this_run > /dev/null || fail "the check failed again once the processes had ended"

[ "$failures" -eq 0 ]
