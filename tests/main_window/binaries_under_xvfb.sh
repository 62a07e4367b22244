#!/bin/bash
# Starts each trainer on a private X server and checks what the window system
# sees: the main window mapped at its place and size, without decorations, out
# of the taskbar; then clicks "Выход" and expects exit status 0.
# Usage: binaries_under_xvfb.sh DIRECTORY_OF_THE_PROGRAMS EXPECTED_PLACES_TOOL
# Exit status 77 (skipped) when Xvfb or xdotool is missing.
set -u

programs_dir=$1
expected_places=$2
source "$(dirname "$0")/../support/private_x_session.sh"
require_tools Xvfb xdotool xwininfo xprop

start_private_x_server 1024x768x24

check_program() {
    program=$1
    load_places "$program"
    local title
    title=$(title_start "$main_title")

    start_program "$title" "${launcher[@]}" "$programs_dir/$program" || return
    local window=$started_window

    local actual
    actual=$(geometry_of "$window")
    local expected="${main_window[*]}"
    [ "$actual" = "$expected" ] || fail "window at/size $actual, expected $expected"

    # Flags 0x2 say that the decorations field counts; decorations 0 means none.
    local motif
    motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
    echo "$motif" | grep -Eq '= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0(,|$)' ||
        fail "decorations not switched off: $motif"
    local state
    state=$(xprop -id "$window" _NET_WM_STATE)
    echo "$state" | grep -q '_NET_WM_STATE_SKIP_TASKBAR' || fail "not kept out of the taskbar: $state"

    exit_before_start "$window"
    if xdotool search --onlyvisible --name "$title" > /dev/null 2>&1; then
        fail "a window is still on the screen"
    fi
    echo "checked $program"
}

for program in "${trainer_programs[@]}"; do
    check_program "$program"
done

[ "$failures" -eq 0 ]
