#!/bin/bash
# Starts each trainer on a private X server and checks what the window system
# sees: the main window mapped at its place and size, without decorations, out
# of the taskbar; then clicks "Выход" and expects exit status 0.
# Usage: binaries_under_xvfb.sh DIRECTORY_OF_THE_PROGRAMS
# Exit status 77 (skipped) when Xvfb or xdotool is missing.
set -u

programs_dir=$1
source "$(dirname "$0")/../support/private_x_session.sh"
require_tools Xvfb xdotool xwininfo xprop

start_private_x_server 1024x768x24

# program, title, window left top width height, Exit button left top width height (twips)
check_program() {
    program=$1
    local title=$2
    local left=$3 top=$4 width=$5 height=$6
    local exit_left=$7 exit_top=$8 exit_width=$9 exit_height=${10}

    timeout 60 "${launcher[@]}" "$programs_dir/$program" > "$work/$program.log" 2>&1 &
    local pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
    if [ -z "$window" ]; then
        fail "no window titled \"$title\" was mapped"
        kill "$pid" 2> /dev/null
        wait "$pid"
        return
    fi

    local actual
    actual=$(geometry_of "$window")
    local expected="$((left / 15)) $((top / 15)) $((width / 15)) $((height / 15))"
    [ "$actual" = "$expected" ] || fail "window at/size $actual, expected $expected"

    # Flags 0x2 say that the decorations field counts; decorations 0 means none.
    local motif
    motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
    echo "$motif" | grep -Eq '= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0(,|$)' ||
        fail "decorations not switched off: $motif"
    local state
    state=$(xprop -id "$window" _NET_WM_STATE)
    echo "$state" | grep -q '_NET_WM_STATE_SKIP_TASKBAR' || fail "not kept out of the taskbar: $state"

    # Exit before Start ends the program at once.
    xdotool mousemove --window "$window" $(((exit_left + exit_width / 2) / 15)) $(((exit_top + exit_height / 2) / 15))
    xdotool click 1
    wait "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after \"Выход\" (124: still running after 60 s)"
    if xdotool search --onlyvisible --name "$title" > /dev/null 2>&1; then
        fail "a window is still on the screen"
    fi
    echo "checked $program"
}

check_program radix-quiz-1 "Системы счисления 1" 3945 585 7080 5520 2520 4800 1935 495
check_program radix-quiz-2 "Системы счисления 2" 3945 780 7470 5520 2760 4800 1935 495
check_program radix-quiz-3 "Системы счисления 3" 3735 390 7470 5520 2760 4800 1935 495

[ "$failures" -eq 0 ]
