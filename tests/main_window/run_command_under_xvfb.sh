#!/bin/bash
# The README's run command: ./run-trainer 2 brings radix-quiz-2 up to date in
# the given build folder and starts it; its window must map, and "Выход" must
# end it with status 0. The folder is one the suite has built already, so the
# command has nothing to compile.
# Usage: run_command_under_xvfb.sh SOURCE_DIR EXPECTED_PLACES_TOOL BUILD_DIR
# Exit status 77 (skipped) when Xvfb or xdotool is missing.
set -u

source_dir=$1
expected_places=$2
build_dir=$3
source "$(dirname "$0")/../support/private_x_session.sh"
require_tools Xvfb xdotool xwininfo
start_private_x_server 1024x768x24
program=run-trainer
load_places radix-quiz-2

RADIX_QUIZ_TRAINER_BUILD="$build_dir" timeout 120 "${launcher[@]}" "$source_dir/run-trainer" 2 \
    > "$work/run.log" 2>&1 &
pid=$!
# Wait for the window, or for the command to end without one (a failed build).
timeout 90 xdotool search --sync --onlyvisible --name "$(title_start "$main_title")" > "$work/window" 2> /dev/null &
search=$!
wait -n "$pid" "$search"
window=$(head -n 1 "$work/window")
if [ -z "$window" ]; then
    kill "$search" 2> /dev/null
    tail -n 30 "$work/run.log"
    fail "no window of radix-quiz-2 was mapped"
    kill "$pid" 2> /dev/null
    wait "$pid"
    exit 1
fi
[ "$(geometry_of "$window")" = "${main_window[*]}" ] || fail "window at/size $(geometry_of "$window")"

# "Выход" before Start ends the program.
xdotool mousemove --window "$window" $(middle_of "${exit_button[@]}")
xdotool click 1
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after \"Выход\""
[ "$failures" -eq 0 ]
