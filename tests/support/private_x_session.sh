# Sourced by the tests that drive the real programs on an X server of their
# own: a private folder, a private Xvfb, a launcher with a private session bus,
# and a count of failures.

# Exits with 77 (skipped) unless every named tool is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" > /dev/null; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

work=$(mktemp -d)
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: ${program:+$program: }$*"
    failures=$((failures + 1))
}

# Starts Xvfb with a screen of the given size (e.g. 1024x768x24) on a display
# it picks itself, and points DISPLAY at it. Without -noreset the server
# resets whenever its last client leaves, as each xprop does, and drops the
# connections that come in meanwhile.
start_private_x_server() {
    coproc XVFB { exec Xvfb -displayfd 1 -screen 0 "$1" -nolisten tcp -noreset 2> /dev/null; }
    xvfb_pid=$XVFB_PID
    local display_number
    if ! read -r -t 30 -u "${XVFB[0]}" display_number; then
        echo "FAIL: Xvfb did not start"
        exit 1
    fi
    export DISPLAY=":$display_number"
    # A private session bus, so that Qt starts no dbus-launch of its own.
    if command -v dbus-run-session > /dev/null; then
        launcher=(dbus-run-session --)
    else
        launcher=()
        export DBUS_SESSION_BUS_ADDRESS=disabled:
    fi
}

# Sets the places of the windows and buttons of a program, in pixels, as
# tests/support/expected_places prints them: main_title, main_window=(left top
# width height), start_button, exit_button, rules_button, scratchpad_button,
# question_number (Label6), rules_title, rules_window, scratchpad_title,
# scratchpad_window; the controls within the main window. The tool's path is
# in $expected_places.
load_places() {
    local assignments
    assignments=$("$expected_places" "$1") || { echo "FAIL: no places for $1"; exit 1; }
    eval "$assignments"
}

# The start of a main window's title, for xdotool's patterns: the title
# without its bracketed part, in which brackets would be a pattern's groups.
title_start() { echo "${1%% (*}"; }

# The middle of a box (left top width height), as "x y".
middle_of() { echo "$(($1 + $3 / 2)) $(($2 + $4 / 2))"; }

# A click at the middle of a control: window, then the control's box in
# pixels within the window.
press() {
    local window=$1
    shift
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(middle_of "$@")
    xdotool click 1
}

# The id of the first visible window whose title matches a pattern, waited for
# at most the given seconds (20 unless said); nothing if none maps by then.
window_by_title() { timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" 2> /dev/null | head -n 1; }

# How many visible windows have a title that matches a pattern, now.
visible_count() { xdotool search --onlyvisible --name "$1" 2> /dev/null | wc -l; }

# Left, top, width and height in pixels, as xwininfo reports them.
geometry_of() {
    xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
        /Width/ {w=$2} /Height/ {h=$2} END {printf "%d %d %d %d", x, y, w, h}'
}
