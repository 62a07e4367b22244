#!/bin/bash
# Starts each trainer under xfwm4, the window manager of Xfce, on a private X
# server, and checks the windows as the pupil gets them: the main window
# without a frame and out of the taskbar at its place, with the focus on
# "Начать тест"; the rules window with a title bar that shows no icon, a close
# button but no minimise, maximise or resize, out of the taskbar; the
# scratchpad with the full frame and in the taskbar; both side windows' client
# areas at their places. Then it closes the windows through the window manager
# (Alt+F4): the program must run while any of its windows is open and end,
# with status 0, when the last one is closed, whichever that is.
# Usage: under_xfwm4_test.sh DIRECTORY_OF_THE_PROGRAMS EXPECTED_PLACES_TOOL
# Exit status 77 (skipped) when xfwm4 or a tool is missing, or xfwm4 cannot start.
set -u

programs_dir=$1
expected_places=$2
source "$(dirname "$0")/../support/private_x_session.sh"
require_tools Xvfb xfwm4 dbus-daemon xdotool xwininfo xprop xev import

start_private_x_server 1280x1024x24

# xfwm4 keeps its settings in xfconfd, which the session bus starts for it;
# both keep their files in the private folder.
[ -n "$bus_pid" ] || { echo "FAIL: no session bus for xfwm4"; exit 1; }
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
NO_AT_BRIDGE=1 xfwm4 --compositor=off > "$work/xfwm4.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2> /dev/null; wait "$wm_pid"; cleanup' EXIT

wm_is_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; }
if ! poll 60 wm_is_up; then
    if ! kill -0 "$wm_pid" 2> /dev/null; then
        echo "skipped: xfwm4 cannot start here: $(tail -n 3 "$work/xfwm4.log" | tr '\n' ' ')"
        exit 77
    fi
    echo "FAIL: xfwm4 runs but manages no screen after 60 s"
    exit 1
fi

is_managed() { xprop -root _NET_CLIENT_LIST | grep -Eq "0x0*$(printf '%x' "$1")(,|$)"; }
is_gone() { ! is_managed "$1"; }
is_active() { xprop -root _NET_ACTIVE_WINDOW | grep -Eq "0x0*$(printf '%x' "$1")(,|$)"; }
has_input_focus() { [ "$(xdotool getwindowfocus 2> /dev/null)" = "$1" ]; }
frame_is_set() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }

# The one window with this title that the window manager manages and has
# framed, waited for.
managed_window() {
    local window
    window=$(window_by_title "$1" 30)
    [ -n "$window" ] && poll 30 is_managed "$window" && poll 30 frame_is_set "$window" && echo "$window"
}

# Left, right, top and bottom of the frame around a window's client area.
frame_of() { xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }

# How many pixels of a box of the screen are of the colour "R,G,B", or, for
# "green", plainly green (green above red and blue by 60 or more), or, for
# "dark", near black (red, green and blue together below 200).
count_pixels() {
    local left=$1 top=$2 width=$3 height=$4 colour=$5
    [ "$left" -ge 0 ] || { width=$((width + left)); left=0; }
    import -window root -crop "${width}x${height}+${left}+${top}" +repage -depth 8 txt:- |
        awk -v colour="$colour" -F'[(),]' 'NR > 1 {
            r = $3; g = $4; b = $5
            if (colour == "green") n += g - r >= 60 && g - b >= 60
            else if (colour == "dark") n += r + g + b < 200
            else n += sprintf("%d,%d,%d", r, g, b) == colour
        } END { print n + 0 }'
}

# Whether a window's action list holds every one of the actions named.
allows() {
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    shift
    local action
    for action in "$@"; do
        [[ $actions == *"_NET_WM_ACTION_$action"[,\ ]* || $actions == *"_NET_WM_ACTION_$action" ]] || return 1
    done
}
allows_none_of() {
    local window=$1 action
    shift
    for action in "$@"; do
        ! allows "$window" "$action" || return 1
    done
}

in_taskbar() { ! xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }

# Alt+F4, the window manager's close, on the window once it is the active one.
close_by_window_manager() {
    xdotool windowactivate "$1" 2> /dev/null
    poll 30 is_active "$1" || fail "could not activate window $1 to close it"
    xdotool key alt+F4
    poll 30 is_gone "$1" || fail "Alt+F4 left window $1 open"
}

# The icon's greens in the left part of a framed window's title bar.
title_bar_icon_greens() {
    local window=$1 left top
    read -r left top _ _ <<< "$(geometry_of "$window")"
    local frame
    read -r -a frame <<< "$(frame_of "$window")"
    count_pixels $((left - frame[0])) $((top - frame[2])) 40 "${frame[2]}" green
}

# The main window at its place, without a frame, out of the taskbar, the
# focus on "Начать тест": Space starts the test, which hides the button and
# numbers the first question.
check_main_window() {
    local main=$1
    local place="${main_window[*]}"
    [ "$(geometry_of "$main")" = "$place" ] || fail "main window at $(geometry_of "$main"), expected $place"
    [ "$(frame_of "$main")" = "0 0 0 0" ] || fail "main window framed: $(frame_of "$main")"
    in_taskbar "$main" && fail "main window in the taskbar"
    # Minimised, a window out of the taskbar could not be found again.
    allows "$main" CLOSE && allows_none_of "$main" MINIMIZE ||
        fail "main window actions: $(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)"

    poll 30 has_input_focus "$main" ||
        fail "main window did not get the focus when it opened (focus on $(xdotool getwindowfocus 2> /dev/null)," \
            "$(xprop -root _NET_ACTIVE_WINDOW), $(xprop -id "$main" _NET_WM_USER_TIME))"
    local left=${main_window[0]} top=${main_window[1]}
    local face="$((left + start_button[0] + 4)) $((top + start_button[1] + 4)) $((start_button[2] - 8))"
    face+=" $((start_button[3] - 8))"
    local area=$(((start_button[2] - 8) * (start_button[3] - 8)))
    local number="$((left + question_number[0])) $((top + question_number[1])) ${question_number[*]:2}"
    # shellcheck disable=SC2086
    [ "$(count_pixels $face 0,192,0)" -gt $((area / 3)) ] || fail "no green \"Начать тест\" where expected"
    xdotool key space
    # The button's green face gone, the number of the question in pale green.
    # shellcheck disable=SC2086
    started() {
        [ "$(count_pixels $face 0,192,0)" -lt $((area / 50)) ] && [ "$(count_pixels $number 192,255,192)" -gt 5 ]
    }
    poll 30 started || fail "Space did not press \"Начать тест\": the focus was not on it"
}

# program, and which of its windows to close first: rules or main
check_program() {
    program=$1
    local close_first=$2
    load_places "$program"

    timeout 120 "${launcher[@]}" "$programs_dir/$program" > "$work/$program.log" 2>&1 &
    local pid=$!
    local main
    main=$(managed_window "$(title_start "$main_title")")
    if [ -z "$main" ]; then
        fail "no main window under xfwm4"
        kill "$pid" 2> /dev/null
        wait "$pid"
        return
    fi
    check_main_window "$main"

    press "$main" "${rules_button[@]}"
    local rules
    rules=$(managed_window "$rules_title")
    press "$main" "${scratchpad_button[@]}"
    local pad
    pad=$(managed_window "$scratchpad_title")
    if [ -z "$rules" ] || [ -z "$pad" ]; then
        fail "side windows not opened (rules: ${rules:-none}, scratchpad: ${pad:-none})"
        kill "$pid" 2> /dev/null
        wait "$pid"
        return
    fi

    local frame
    read -r -a frame <<< "$(frame_of "$rules")"
    # xfwm4 keeps a whole frame on the screen: the rules window of
    # radix-quiz-3, laid out two pixels too far left for its border, moves
    # right by them.
    local area=("${rules_window[@]}")
    ((area[0] >= frame[0])) || area[0]=${frame[0]}
    ((area[1] >= frame[2])) || area[1]=${frame[2]}
    [ "$(geometry_of "$rules")" = "${area[*]}" ] || fail "rules window at $(geometry_of "$rules"), expected ${area[*]}"
    [ "${frame[2]}" -gt "${frame[0]}" ] || fail "rules window without a title bar: frame ${frame[*]}"
    allows "$rules" MOVE CLOSE && allows_none_of "$rules" RESIZE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT ||
        fail "rules window actions: $(xprop -id "$rules" _NET_WM_ALLOWED_ACTIONS)"
    in_taskbar "$rules" && fail "rules window in the taskbar"
    xprop -id "$rules" WM_TRANSIENT_FOR | grep -q 'not found' || fail "rules window has an owner"
    xprop -id "$rules" _NET_WM_ICON | grep -q 'Icon (48 x 48)' || fail "rules window carries no 48 x 48 icon"
    local greens
    greens=$(title_bar_icon_greens "$rules")
    [ "$greens" -eq 0 ] || fail "rules window's title bar shows an icon ($greens green pixels at its left)"

    [ "$(geometry_of "$pad")" = "${scratchpad_window[*]}" ] ||
        fail "scratchpad at $(geometry_of "$pad"), expected ${scratchpad_window[*]}"
    allows "$pad" MOVE RESIZE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT CLOSE ||
        fail "scratchpad actions: $(xprop -id "$pad" _NET_WM_ALLOWED_ACTIONS)"
    in_taskbar "$pad" || fail "scratchpad out of the taskbar"
    # The same look at the scratchpad's title bar must find its icon.
    greens=$(title_bar_icon_greens "$pad")
    [ "$greens" -gt 50 ] || fail "scratchpad's title bar shows no icon ($greens green pixels at its left)"
    [ -n "${SCREENSHOT_DIR:-}" ] && import -window root "$SCREENSHOT_DIR/$program-under-xfwm4.png"

    # Closed one by one through the window manager, the program stays while
    # any window of it is open.
    local order=("$rules" "$pad" "$main")
    [ "$close_first" = main ] && order=("$main" "$pad" "$rules")
    close_by_window_manager "${order[0]}"
    if [ "$close_first" = main ]; then
        # Still at work without its main window: the scratchpad takes text,
        # far more dark pixels than its text cursor.
        local text_left text_top
        read -r text_left text_top _ _ <<< "$(geometry_of "$pad")"
        typed() { [ "$(count_pixels $((text_left + 10)) $((text_top + 10)) 120 24 dark)" -gt 150 ]; }
        xdotool windowactivate "$pad" 2> /dev/null && poll 30 is_active "$pad" && xdotool type MMMMMMMM &&
            poll 30 typed || fail "the scratchpad took no text once the main window was closed"
    fi
    local window
    for window in "${order[@]:1}"; do
        kill -0 "$pid" 2> /dev/null || { fail "ended while a window of it was still open"; break; }
        close_by_window_manager "$window"
    done
    wait "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "exit status $status once its last window was closed (124: still running)"
    echo "checked $program"
}

# xfwm4 announces itself before it has quite finished starting: now and then
# the first window mapped so early was managed but never focused. A window of
# xev's, focused and closed, shows that it has.
wm_focuses_new_windows() {
    xev -name focus-probe > /dev/null 2>&1 &
    local xev_pid=$! probe focused=1
    probe=$(managed_window focus-probe)
    [ -n "$probe" ] && poll 10 is_active "$probe" && focused=0
    kill "$xev_pid" 2> /dev/null
    wait "$xev_pid"
    [ -z "$probe" ] || poll 30 is_gone "$probe"
    return "$focused"
}
poll 60 wm_focuses_new_windows || { echo "FAIL: xfwm4 focuses no new window"; exit 1; }

check_program radix-quiz-1 rules
check_program radix-quiz-2 rules
check_program radix-quiz-3 main

[ "$failures" -eq 0 ]
