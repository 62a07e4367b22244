#!/usr/bin/env bash
# Starts each trainer's .exe under the private Wine and checks what the X
# server shows of its windows: the main window mapped at its place and size
# with nothing of a frame, "Правила" opening one rules window and "Черновик"
# the scratchpad, each by its title with its client area at its place, and
# "Выход" before Start ending the program with status 0 and every window gone.
# Wine draws the frames of the side windows itself, inside their X windows.
# Usage: programs_under_wine.sh PREFIX PROGRAMS_DIR EXPECTED_PLACES.exe [--alone] [--dlls FOLDER]...
# With --alone the programs get none of the DLL folders, which are then the
# places tool's alone: the programs of the portable zip bring their own.
# Exit status 77 (skipped) when Wine or an X tool is missing.
set -u
prefix=$(realpath -m "$1")
if [ "${RADIX_QUIZ_WINE_PREFIX:-}" != "$prefix" ]; then
    exec "$(dirname "$0")/wine_session.sh" "$prefix" "$0" "$@"
fi
programs_dir=$2
places_tool=$3
shift 3
alone=false
if [ "${1:-}" = --alone ]; then
    alone=true
    shift
fi
dlls=("$@")
program_dlls=("$@")
$alone && program_dlls=()
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/private_x_session.sh"
require_tools xdotool xwininfo import

# The places come from the tests' own tool, itself a Windows program here.
places_under_wine() { "$here/run_under_wine.sh" "$prefix" "${dlls[@]}" "$places_tool" "$1"; }
expected_places=places_under_wine

# The colour of one pixel of the screen, as #rrggbb.
pixel_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2> /dev/null |
        sed -n 's/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}

# Waits until a test on the pixel at X Y holds, at most 20 s: a window is
# painted some time after it maps.
pixel_comes_to() {
    local x=$1 y=$2 test=$3 deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ]; do
        "$test" "$(pixel_at "$x" "$y")" && return 0
    done
    return 1
}
is_window_green() { [ "$1" = "#008000" ]; }
is_white() { [ "$1" = "#ffffff" ]; }
# The rules pictures' paper is beige: clearly more red than blue. Wine's frame
# colours are greys and blues.
is_paper() {
    local red=$((16#${1:1:2})) blue=$((16#${1:5:2}))
    [ "$red" -ge 200 ] && [ $((red - blue)) -ge 15 ]
}

# A side window's client area, in pixels, against its X window: Wine's frame
# around it has equal borders left, right and below, and a title bar above.
check_client_area() {
    local what=$1 window=$2 left=$3 top=$4 width=$5 height=$6
    local x y w h
    read -r x y w h <<< "$(geometry_of "$window")"
    local border=$((left - x)) title=$((top - y))
    local right=$((x + w - left - width)) bottom=$((y + h - top - height))
    if [ "$border" -le 0 ] || [ "$title" -le "$border" ] || [ "$right" -ne "$border" ] || [ "$bottom" -ne "$border" ]; then
        fail "$what: X window $x $y $w $h around a client area of $left $top $width $height" \
            "(borders $border left, $right right, $bottom below, $title above)"
    fi
}

check_program() {
    program=$1
    load_places "$program"
    local title
    title=$(title_start "$main_title")

    start_program "$title" "$here/run_under_wine.sh" "$prefix" "${program_dlls[@]}" "$programs_dir/$program.exe" || return
    local main=$started_window

    local actual expected="${main_window[*]}"
    actual=$(geometry_of "$main")
    [ "$actual" = "$expected" ] || fail "main window at/size $actual, expected $expected"
    # No frame: the corners of the window are its own dark green.
    local x y w h
    read -r x y w h <<< "$actual"
    pixel_comes_to "$x" "$y" is_window_green && pixel_comes_to $((x + w - 1)) $((y + h - 1)) is_window_green ||
        fail "the main window's corners are $(pixel_at "$x" "$y") and $(pixel_at $((x + w - 1)) $((y + h - 1))), not its dark green"

    open_side_window "$main" Правила "$rules_title" "${rules_button[@]}"
    local rules=$opened_window
    if [ -n "$rules" ]; then
        check_client_area "rules window" "$rules" "${rules_window[@]}"
        local corner_x=${rules_window[0]} corner_y=${rules_window[1]}
        pixel_comes_to "$corner_x" "$corner_y" is_paper ||
            fail "the rules picture does not begin at the client area's corner: $(pixel_at "$corner_x" "$corner_y")"
        is_paper "$(pixel_at $((corner_x - 1)) $((corner_y - 1)))" && fail "paper outside the client area"
        press "$main" "${rules_button[@]}"
    fi

    open_side_window "$main" Черновик "$scratchpad_title" "${scratchpad_button[@]}"
    local pad=$opened_window
    if [ -n "$pad" ]; then
        check_client_area scratchpad "$pad" "${scratchpad_window[@]}"
        # Inside the text box, which begins 8 pixels into the client area, away from its cursor.
        local inside_x=$((scratchpad_window[0] + 68)) inside_y=$((scratchpad_window[1] + 28))
        pixel_comes_to "$inside_x" "$inside_y" is_white ||
            fail "the scratchpad's text box is $(pixel_at "$inside_x" "$inside_y") inside, not white"
    fi

    # The program handles the clicks in order: once the scratchpad is there,
    # the second press of "Правила" has been handled too.
    [ -z "$rules" ] || [ "$(visible_count "$rules_title")" -eq 1 ] ||
        fail "a second press opened a second rules window"

    # Exit before Start ends the program at once, side windows included.
    exit_before_start "$main"
    for gone in "$title" "$rules_title" "$scratchpad_title"; do
        [ "$(visible_count "$gone")" -eq 0 ] || fail "\"$gone\" stayed on the screen"
    done
    echo "checked $program"
}

for program in "${trainer_programs[@]}"; do
    check_program "$program"
done

[ "$failures" -eq 0 ]
