#!/bin/bash
# Starts each trainer where there is no screen for it: without DISPLAY, with a
# DISPLAY at which no X server answers, and in a Wayland session without
# XWayland. Each time the program must say so in one line on stderr, in
# Russian and English, and end with status 1: no abort, no core. A platform
# the user chose is left to Qt: offscreen needs no screen.
# Usage: no_screen_test.sh DIRECTORY_OF_THE_PROGRAMS
set -u

programs_dir=$(cd "$1" && pwd)
source "$(dirname "$0")/../support/private_x_session.sh"

# A display number at which no X server listens.
dead_display=
for _ in $(seq 50); do
    number=$((RANDOM % 400 + 600))
    if [ ! -e "/tmp/.X11-unix/X$number" ] && [ ! -e "/tmp/.X$number-lock" ]; then
        dead_display=":$number"
        break
    fi
done
[ -n "$dead_display" ] || { echo "FAIL: found no unused display number"; exit 1; }

# Runs a program in a folder of its own with cores switched on, in an
# environment that holds nothing of the caller's display but what is given.
run_without_screen() {
    local program=$1
    shift
    rm -rf "$work/run" && mkdir "$work/run"
    (
        cd "$work/run" || exit 99
        ulimit -c unlimited
        exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM "$@" \
            timeout 20 "$programs_dir/$program" > "$work/stdout" 2> "$work/stderr"
    )
    status=$?
}

# program, what the line must hold in Russian and in English, environment
check_no_screen() {
    program=$1
    local russian=$2 english=$3
    shift 3
    run_without_screen "$program" "$@"
    local case_name="${*:-no variables}"
    local stderr
    stderr=$(cat "$work/stderr")
    [ "$status" -eq 1 ] || fail "$case_name: exit status $status (134: aborted), expected 1"
    [ "$(wc -l < "$work/stderr")" -eq 1 ] || fail "$case_name: $(wc -l < "$work/stderr") lines on stderr, expected 1"
    [[ $stderr == "$program: "*"$russian"*" / "*"$english"* ]] ||
        fail "$case_name: stderr lacks \"$russian\" / \"$english\": $(head -n 1 "$work/stderr")"
    [ ! -s "$work/stdout" ] || fail "$case_name: wrote to stdout: $(cat "$work/stdout")"
    [ -z "$(ls -A "$work/run")" ] || fail "$case_name: left $(ls -A "$work/run")"
}

for program in "${trainer_programs[@]}"; do
    check_no_screen "$program" "DISPLAY не задан" "DISPLAY is not set"
    check_no_screen "$program" "экран $dead_display (DISPLAY) не отвечает" \
        "the display $dead_display (DISPLAY) does not answer" DISPLAY="$dead_display"
    check_no_screen "$program" "в сеансе Wayland нет XWayland" "the Wayland session has no XWayland" \
        WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
    # X11 chosen by the user still needs its display.
    check_no_screen "$program" "DISPLAY не задан" "DISPLAY is not set" QT_QPA_PLATFORM=xcb
    echo "checked $program"
done

# Offscreen, chosen by the user, starts without any screen and runs until stopped.
program=radix-quiz-1
(
    cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: \
        timeout 3 "$programs_dir/$program" > /dev/null 2> "$work/stderr"
)
status=$?
[ "$status" -eq 124 ] || fail "offscreen: exit status $status, expected to run until stopped (124)"
! grep -q 'DISPLAY' "$work/stderr" || fail "offscreen: $(cat "$work/stderr")"

[ "$failures" -eq 0 ]
