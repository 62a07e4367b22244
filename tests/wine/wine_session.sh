#!/usr/bin/env bash
# Runs a command beside a private Wine: a prefix of its own, created and set up
# on first use, a private Xvfb for its windows, and one wineserver kept for the
# whole command, so that each Windows program under it starts without booting
# Wine again. One session at a time uses a prefix; a second one waits.
# Usage: wine_session.sh PREFIX COMMAND [ARGUMENT...]
# Inside, WINEPREFIX, DISPLAY and RADIX_QUIZ_WINE_PREFIX name the session.
set -u
prefix=$(realpath -m "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/private_x_session.sh"
require_tools wine wineserver wineboot Xvfb flock

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No Mono and no Gecko: Wine would offer to install them on the first start.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's windows are never in a Wayland session here.
unset WAYLAND_DISPLAY

mkdir -p "$(dirname "$prefix")"
exec 9> "$prefix.lock"
flock 9
# A session that was killed leaves its wineserver behind, bound to an X server
# that is gone; with the lock held, no other session is using it.
wineserver -k 2> /dev/null

start_private_x_server 1280x1024x24

# The settings the prefix was last set up with are kept inside it.
settings=$here/prefix_settings.reg
applied=$prefix/radix-quiz-settings.reg
if ! cmp -s "$settings" "$applied"; then
    echo "== Wine prefix: setting up $prefix"
    if [ ! -f "$prefix/system.reg" ]; then
        wineboot -i > "$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; exit 1; }
    fi
    wine regedit /S "$(winepath -w "$settings" 2> /dev/null)" || { echo "FAIL: regedit"; exit 1; }
    # The registry reaches the prefix's files when the server ends.
    wineserver -w
    cp "$settings" "$applied"
fi

wineserver -p
stop_wine() {
    wineserver -k 2> /dev/null
    # The server ends on its own time: wait for it, so nothing is left when the session is.
    wineserver -w 2> /dev/null
    cleanup
}
trap stop_wine EXIT
# The first program starts Wine's own services, which stay for the session and
# keep whatever output they were given: give them none.
wine cmd.exe /c exit < /dev/null > /dev/null 2>&1

export RADIX_QUIZ_WINE_PREFIX=$prefix
"$@"
