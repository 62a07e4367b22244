#!/bin/bash
# The README's run command, as a newcomer uses it: ./run-trainer builds
# radix-quiz-2 in a folder of its own and starts it; its window must map, and
# "Выход" must end it with status 0.
# Usage: run_command_under_xvfb.sh SOURCE_DIR
# Exit status 77 (skipped) when Xvfb or xdotool is missing.
set -u

source_dir=$1
source "$(dirname "$0")/../support/private_x_session.sh"
require_tools Xvfb xdotool xwininfo
start_private_x_server 1024x768x24
program=run-trainer

RADIX_QUIZ_TRAINER_BUILD="$work/build" timeout 900 "${launcher[@]}" "$source_dir/run-trainer" 2 \
    > "$work/run.log" 2>&1 &
pid=$!
# Wait for the window, or for the command to end without one (a failed build).
timeout 840 xdotool search --sync --onlyvisible --name "Системы счисления 2" > "$work/window" 2> /dev/null &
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
# The window at its place (3945, 780 twips), 7470 twips wide.
[ "$(geometry_of "$window")" = "263 52 498 368" ] || fail "window at/size $(geometry_of "$window")"

# "Выход" (Command3 at 2760, 4800, 1935 x 495 twips) before Start ends the program.
xdotool mousemove --window "$window" $(((2760 + 1935 / 2) / 15)) $(((4800 + 495 / 2) / 15))
xdotool click 1
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "exit status $status after \"Выход\""
[ "$failures" -eq 0 ]
