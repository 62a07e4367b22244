#!/bin/bash
# Takes a whole test of each trainer by ear, as a blind pupil does: Orca, the
# screen reader, on a private X desktop (Xvfb, xfwm4, a session bus, AT-SPI),
# speech-dispatcher writing every utterance to a transcript instead of a sound
# card, the Russian locale, and nothing but key presses. Each answer is worked
# out from the question as it was heard. The pupil must hear the window's
# title, after Start and each Next the question's number and prompt, after each
# check the verdict and the error count, and after Exit the grade; five
# questions, the third answered wrong. A second Exit ends the program.
# Usage: by_ear_test.sh DIRECTORY_OF_THE_PROGRAMS ANSWER_FOR_PROMPT_TOOL
# Exit status 77 (skipped), with Orca's own words, only where Orca cannot start.
set -u

programs_dir=$1
answer_for_prompt=$2
here=$(cd "$(dirname "$0")" && pwd)

# The desktop runs in a process group of its own, which ends as a whole.
if [ "${1:-}" = --desktop ]; then
    shift
    programs_dir=$1
    answer_for_prompt=$2
    work=$3
    source "$here/by_ear_desktop.sh"
    exit
fi

source "$here/../support/private_x_session.sh"
# The test command installs all of them: a missing one is a fault, not a skip.
for tool in Xvfb xfwm4 dbus-run-session dbus-send xdotool xprop setxkbmap setsid pgrep localedef orca \
    speech-dispatcher /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

start_private_x_server 1280x1024x24
setxkbmap -layout us,ru

# Every file of the desktop's programs in the private folder: settings,
# caches, sockets, and the Russian locale, compiled there rather than into
# the machine's own.
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
export XDG_STATE_HOME=$work/state TMPDIR=$work
mkdir -p "$work/locale" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
if ! localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" > "$work/localedef.log" 2>&1; then
    echo "FAIL: the Russian locale does not compile: $(tail -n 3 "$work/localedef.log")"
    exit 1
fi

LOCPATH=$work/locale LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 LANGUAGE=ru \
    setsid dbus-run-session -- bash "$0" --desktop "$programs_dir" "$answer_for_prompt" "$work" &
desktop=$!
# Also on an interrupt or a failure of this script: the whole group, and what
# of it does not end on SIGTERM within 10 s (Orca may wait for its speech)
# by SIGKILL.
group_is_gone() { ! pgrep -g "$desktop" > /dev/null; }
end_desktop() {
    kill -TERM -- "-$desktop" 2> /dev/null
    wait "$desktop" 2> /dev/null
    local deadline=$((SECONDS + 10))
    until group_is_gone || [ "$SECONDS" -ge "$deadline" ]; do sleep 0.1; done
    group_is_gone || kill -KILL -- "-$desktop" 2> /dev/null
}
trap 'end_desktop; cleanup' EXIT
wait "$desktop"
status=$?
end_desktop

# Nothing this test started may outlive it: every process whose environment
# names the private folder has gone with the group.
left=
for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    # This shell, and the X server (with the session bus, where the shared
    # session script starts one) that its cleanup ends after this check.
    [ "$pid" = $$ ] || [ "$pid" = "$xvfb_pid" ] || [ "$pid" = "${bus_pid:-}" ] && continue
    if { tr '\0' '\n' < "$environ"; } 2> /dev/null | grep -qxF "XDG_RUNTIME_DIR=$work"; then
        left+=" $pid ($({ tr '\0' ' ' < "/proc/$pid/cmdline"; } 2> /dev/null | cut -c1-60))"
        kill "$pid" 2> /dev/null
    fi
done
if [ -n "$left" ]; then
    echo "FAIL: left running after the desktop ended:$left"
    [ "$status" -eq 77 ] || status=1
fi
exit "$status"
