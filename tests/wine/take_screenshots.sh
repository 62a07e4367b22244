#!/usr/bin/env bash
# Photographs each trainer as a pupil meets it, to compare the Windows build
# under Wine with the Linux build: the main window at start, the rules window
# and the scratchpad, a question that shows a hint (radix-quiz-2 and -3), and
# the results. Each step waits, within a bound, for the screen to show its
# effect. Writes PROGRAM-STEP.png into the output folder.
# Usage: take_screenshots.sh linux OUTPUT PROGRAMS_DIR PLACES_TOOL
#        take_screenshots.sh wine OUTPUT PROGRAMS_DIR PLACES_TOOL PREFIX [--dlls FOLDER]...
# PLACES_TOOL is tests/support/expected_places, of either build.
set -u
mode=$1 output=$(realpath -m "$2") programs_dir=$(realpath "$3") places_tool=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)
if [ "$mode" = wine ]; then
    prefix=$(realpath -m "$5")
    if [ "${RADIX_QUIZ_WINE_PREFIX:-}" != "$prefix" ]; then
        exec "$here/wine_session.sh" "$prefix" "$0" "$@"
    fi
    shift 5
    dlls=("$@")
fi
source "$here/../support/private_x_session.sh"
require_tools xdotool xwininfo import md5sum
[ "$mode" = linux ] && start_private_x_server 1280x1024x24
mkdir -p "$output"

if [ "$mode" = wine ]; then
    places_of() { "$here/run_under_wine.sh" "$prefix" "${dlls[@]}" "$places_tool" "$1"; }
    run_program() { "$here/run_under_wine.sh" "$prefix" "${dlls[@]}" "$programs_dir/$1.exe"; }
    expected_places=places_of
else
    run_program() { "${launcher[@]}" "$programs_dir/$1"; }
    expected_places=$places_tool
fi

# The pixels of a box of the screen (left top width height), as one checksum.
box_sum() { import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- 2> /dev/null | md5sum; }
# How many white pixels a box of the screen holds.
white_in() { import -window root -crop "$3x$4+$1+$2" -depth 8 txt:- 2> /dev/null | grep -ci '#FFFFFF'; }

# Clicks the middle of a control (box in pixels within the window) and waits,
# at most 10 s, until a box of the window changes.
click_and_wait() {
    local window=$1 control=("$2" "$3" "$4" "$5") watched=("$6" "$7" "$8" "$9")
    local before deadline=$((SECONDS + 10))
    before=$(box_sum $((x0 + watched[0])) $((y0 + watched[1])) "${watched[2]}" "${watched[3]}")
    xdotool mousemove --window "$window" $(middle_of "${control[@]}")
    xdotool click 1
    while [ "$SECONDS" -lt "$deadline" ]; do
        [ "$(box_sum $((x0 + watched[0])) $((y0 + watched[1])) "${watched[2]}" "${watched[3]}")" != "$before" ] && return 0
    done
    echo "note: $program: no change seen after a click at $(middle_of "${control[@]}")"
    return 1
}

# Saves the screen's part under an X window, or the whole screen.
shot() {
    local name=$1 window=${2:-}
    if [ -z "$window" ]; then
        import -window root "$output/$program-$name.png"
        return
    fi
    local x y w h
    read -r x y w h <<< "$(geometry_of "$window")"
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$output/$program-$name.png"
}

# One answer: "1" typed into the answer box, checked; then Next unless told not to.
answer_once() {
    xdotool mousemove --window "$main" $(middle_of "${answer_box[@]}") click 1
    xdotool type --delay 20 1
    click_and_wait "$main" "${check_button[@]}" "${verdict_label[@]}"
    [ "${1:-}" = last ] || click_and_wait "$main" "${next_button[@]}" "${prompt_label[@]}"
}

photograph() {
    program=$1
    load_places "$program"
    run_program "$program" > "$work/$program.log" 2>&1 &
    local pid=$!
    main=$(window_by_title "$(title_start "$main_title")")
    [ -n "$main" ] || { fail "no main window"; return; }
    read -r x0 y0 _ _ <<< "$(geometry_of "$main")"
    # Painted once the answer box is white inside.
    local deadline=$((SECONDS + 20))
    while [ "$SECONDS" -lt "$deadline" ] && [ "$(white_in $((x0 + answer_box[0] + 4)) $((y0 + answer_box[1] + 4)) 8 8)" -lt 64 ]; do :; done
    shot main-at-start "$main"

    xdotool mousemove --window "$main" $(middle_of "${rules_button[@]}") click 1
    local rules
    rules=$(window_by_title "$rules_title")
    xdotool mousemove --window "$main" $(middle_of "${scratchpad_button[@]}") click 1
    local pad
    pad=$(window_by_title "$scratchpad_title")
    # Painted once the text box is white a little way in, away from its cursor.
    deadline=$((SECONDS + 20))
    while [ -n "$pad" ] && [ "$SECONDS" -lt "$deadline" ] &&
        [ "$(white_in $((scratchpad_window[0] + 60)) $((scratchpad_window[1] + 20)) 8 8)" -lt 64 ]; do :; done
    [ -n "$rules" ] && shot rules-window "$rules"
    [ -n "$pad" ] && shot scratchpad "$pad"
    shot screen-with-side-windows

    click_and_wait "$main" "${start_button[@]}" "${prompt_label[@]}"
    local asked=1
    if [ -n "${hint_label[*]}" ]; then
        # Next until a question shows its hint: white text in the hint label's box.
        while [ "$asked" -lt 40 ] &&
            [ "$(white_in $((x0 + hint_label[0])) $((y0 + hint_label[1])) "${hint_label[2]}" "${hint_label[3]}")" -lt 20 ]; do
            answer_once
            asked=$((asked + 1))
        done
        shot question-with-hint "$main"
    else
        shot question "$main"
    fi
    # Five questions checked, then Exit shows the grade.
    while [ "$asked" -lt 5 ]; do
        answer_once
        asked=$((asked + 1))
    done
    answer_once last
    click_and_wait "$main" "${exit_button[@]}" "${prompt_label[@]}"
    shot results "$main"
    xdotool mousemove --window "$main" $(middle_of "${exit_button[@]}") click 1
    wait "$pid" || fail "ended with status $? after the second \"Выход\""
    echo "photographed $program"
}

for program in "${trainer_programs[@]}"; do
    photograph "$program"
done
[ "$failures" -eq 0 ]
