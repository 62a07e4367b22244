# Sourced by the tests that drive the real programs on an X server of their
# own, and by the bench's scripts: the list of the programs, a private folder,
# a private Xvfb, a launcher with a private session bus, a count of failures,
# and the steps the tests share (a program started and its window waited for,
# a side window opened by its button, "Выход" before Start).

# The trainers' programs, $trainer_programs.
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/programs.sh"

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
bus_pid=
cleanup() {
    end_private_session_bus
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2> /dev/null
        wait "$xvfb_pid" 2> /dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The processes whose parent is the given one, from /proc.
children_of() {
    local stat line
    for stat in /proc/[0-9]*/stat; do
        line=$(< "$stat") 2> /dev/null || continue
        # After the command's name, in brackets that may hold anything: the state, then the parent.
        read -r _ line _ <<< "${line##*) }"
        [ "$line" = "$1" ] && { line=${stat%/stat}; echo "${line#/proc/}"; }
    done
    return 0
}

# Ends a process that is not this shell's child, and waits until it is gone.
end_process() {
    kill "$1" 2> /dev/null || return 0
    local deadline=$((SECONDS + 10))
    while kill -0 "$1" 2> /dev/null; do
        [ "$SECONDS" -lt "$deadline" ] || { kill -KILL "$1" 2> /dev/null; return 0; }
        sleep 0.05
    done
}

# A session bus of the test's own, in DBUS_SESSION_BUS_ADDRESS for everything
# the test starts. It is ended by its pid, after the services it started for
# its clients (xfwm4's xfconfd, for one): killed before them, it would leave
# them orphaned.
start_private_session_bus() {
    local printed
    printed=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 1
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<< "$printed")
    export DBUS_SESSION_BUS_ADDRESS
    bus_pid=$(sed -n 2p <<< "$printed")
}
end_private_session_bus() {
    [ -n "$bus_pid" ] || return 0
    local service
    for service in $(children_of "$bus_pid"); do
        end_process "$service"
    done
    end_process "$bus_pid"
    bus_pid=
}

source "$(dirname "${BASH_SOURCE[0]}")/test_steps.sh"

# Starts Xvfb with a screen of the given size (e.g. 1024x768x24) on a display
# it picks itself, and points DISPLAY at it; further arguments go to Xvfb
# (the bench's -br, a black root). Without -noreset the server resets
# whenever its last client leaves, as each xprop does, and drops the
# connections that come in meanwhile.
start_private_x_server() {
    local screen=$1
    shift
    coproc XVFB { exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp -noreset "$@" 2> /dev/null; }
    xvfb_pid=$XVFB_PID
    local display_number
    if ! read -r -t 30 -u "${XVFB[0]}" display_number; then
        echo "FAIL: Xvfb did not start"
        exit 1
    fi
    export DISPLAY=":$display_number"
    # A private session bus, so that Qt starts no dbus-launch of its own. The
    # programs are started through "${launcher[@]}", which is nothing now
    # that the bus is the session's.
    launcher=()
    if ! command -v dbus-daemon > /dev/null || ! start_private_session_bus; then
        export DBUS_SESSION_BUS_ADDRESS=disabled:
    fi
}

# Leaves out the caller's settings that change what Qt shows or how fast:
# accessibility, scaling, style, theme, plugin and log output; and chooses
# Qt's X11 platform. For runs that compare programs or builds with each other.
use_plain_qt_settings() {
    unset QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
        QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_DEBUG_PLUGINS QT_LOGGING_RULES
    export QT_QPA_PLATFORM=xcb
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

# Starts a program's command in the background, for 60 s at most, its output
# in $work/$program.log, and waits for its first visible window whose title
# matches the pattern: started_pid is then the command's process and
# started_window that window. When none maps within 30 s it fails, ends the
# command, shows its output and returns 1.
# Usage: start_program TITLE_PATTERN COMMAND...
start_program() {
    local title=$1
    shift
    timeout 60 "$@" > "$work/$program.log" 2>&1 &
    started_pid=$!
    started_window=$(window_by_title "$title" 30)
    [ -n "$started_window" ] && return 0
    fail "no window titled \"$title\" was mapped"
    kill "$started_pid" 2> /dev/null
    wait "$started_pid"
    cat "$work/$program.log"
    return 1
}

# Presses a button of a main window that opens a side window, and waits for
# that window by its title: opened_window is then its id, or empty, and a
# failure counted, when none maps.
# Usage: open_side_window MAIN_WINDOW CAPTION TITLE LEFT TOP WIDTH HEIGHT
open_side_window() {
    local main=$1 caption=$2 title=$3
    shift 3
    press "$main" "$@"
    opened_window=$(window_by_title "$title")
    [ -n "$opened_window" ] || fail "\"$caption\" opened no window titled \"$title\""
}

# Presses "Выход" in a main window before Start, which ends the program at
# once, and waits for the program start_program started: its status must be 0.
exit_before_start() {
    press "$1" "${exit_button[@]}"
    wait "$started_pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after \"Выход\" (124: still running after 60 s)"
}

# Left, top, width and height in pixels, as xwininfo reports them.
geometry_of() {
    xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {x=$2} /Absolute upper-left Y/ {y=$2}
        /Width/ {w=$2} /Height/ {h=$2} END {printf "%d %d %d %d", x, y, w, h}'
}
