#!/bin/bash
# Starts each trainer on a private X server, presses "Правила" twice and
# "Черновик" once, and checks what the window system sees of the side
# windows: their client areas at their places, the rules window fixed, out of
# the taskbar, owned by nobody, without a window menu but with the program's
# icon, the scratchpad an ordinary window with all its buttons; then "Выход"
# must take every window of the program away.
# Usage: side_windows_under_xvfb.sh DIRECTORY_OF_THE_PROGRAMS EXPECTED_PLACES_TOOL
# Exit status 77 (skipped) when Xvfb or an X tool is missing.
set -u

programs_dir=$1
expected_places=$2
source "$(dirname "$0")/../support/private_x_session.sh"
require_tools Xvfb xdotool xwininfo xprop

start_private_x_server 1280x1024x24

# The functions and decorations fields of _MOTIF_WM_HINTS, or "all" where
# the window leaves a field to the window manager.
motif_of() {
    local line
    line=$(xprop -id "$1" _MOTIF_WM_HINTS)
    if [[ $line != *=* ]]; then
        echo "all all"
        return
    fi
    local fields
    IFS=', ' read -r -a fields <<< "${line#*= }"
    local functions=all decorations=all
    (((fields[0] & 1) != 0)) && functions=$((fields[1]))
    (((fields[0] & 2) != 0)) && decorations=$((fields[2]))
    echo "$functions $decorations"
}

has_bits() { [ "$1" = all ] || (((($1) & ($2)) == ($2))); }
lacks_bits() { [ "$1" != all ] && (((($1) & ($2)) == 0)); }

check_program() {
    program=$1
    load_places "$program"
    main_title=$(title_start "$main_title")
    local pad_title=$scratchpad_title

    start_program "$main_title" "${launcher[@]}" "$programs_dir/$program" || return
    local main=$started_window

    open_side_window "$main" Правила "$rules_title" "${rules_button[@]}"
    local rules=$opened_window
    if [ -n "$rules" ]; then
        local expected
        expected="${rules_window[*]}"
        [ "$(geometry_of "$rules")" = "$expected" ] || fail "rules window at $(geometry_of "$rules"), expected $expected"
        xprop -id "$rules" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
            fail "rules window in the taskbar"
        xprop -id "$rules" WM_TRANSIENT_FOR | grep -q 'not found' ||
            fail "rules window has an owner: $(xprop -id "$rules" WM_TRANSIENT_FOR)"
        xprop -id "$rules" _NET_WM_ICON | grep -q 'Icon (48 x 48)' || fail "rules window carries no 48 x 48 icon"
        local size="${rules_window[2]} by ${rules_window[3]}"
        local hints
        hints=$(xprop -id "$rules" WM_NORMAL_HINTS)
        echo "$hints" | grep -q "minimum size: $size" && echo "$hints" | grep -q "maximum size: $size" ||
            fail "rules window can be resized: $hints"
        read -r functions decorations <<< "$(motif_of "$rules")"
        # Functions: resize 0x2, move 0x4, minimise 0x8, maximise 0x10, close 0x20.
        # Decorations: border 0x2, resize handles 0x4, title 0x8, menu 0x10, minimise 0x20, maximise 0x40.
        lacks_bits "$functions" 0x1a && has_bits "$functions" 0x24 && lacks_bits "$decorations" 0x74 &&
            has_bits "$decorations" 0xa || fail "rules window frame: functions $functions, decorations $decorations"

        press "$main" "${rules_button[@]}"
    fi

    open_side_window "$main" Черновик "$pad_title" "${scratchpad_button[@]}"
    local pad=$opened_window
    if [ -n "$pad" ]; then
        local expected
        expected="${scratchpad_window[*]}"
        [ "$(geometry_of "$pad")" = "$expected" ] || fail "scratchpad at $(geometry_of "$pad"), expected $expected"
        xprop -id "$pad" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR && fail "scratchpad out of the taskbar"
        xprop -id "$pad" WM_TRANSIENT_FOR | grep -q 'not found' || fail "scratchpad has an owner"
        xprop -id "$pad" _NET_WM_ICON | grep -q 'Icon (48 x 48)' || fail "scratchpad has no icon"
        read -r functions decorations <<< "$(motif_of "$pad")"
        has_bits "$functions" 0x3a && has_bits "$decorations" 0x7c ||
            fail "scratchpad frame: functions $functions, decorations $decorations"
    fi

    # The program handles the clicks in order: once the scratchpad is there,
    # the second press of "Правила" has been handled too.
    [ -z "$rules" ] || [ "$(visible_count "$rules_title")" -eq 1 ] ||
        fail "a second press opened a second rules window"

    # Exit before Start ends the program at once, side windows included.
    exit_before_start "$main"
    [ "$(visible_count "$rules_title")" -eq 0 ] || fail "the rules window stayed on the screen"
    [ "$(visible_count "$pad_title")" -eq 0 ] || fail "the scratchpad stayed on the screen"
    echo "checked $program"
}

for program in "${trainer_programs[@]}"; do
    check_program "$program"
done

[ "$failures" -eq 0 ]
