# Sourced by the shell tests, also where no X session of their own is wanted
# (the desktop of the test by ear): a count of failures and a wait that polls.

failures=0
fail() {
    echo "FAIL: ${program:+$program: }$*"
    failures=$((failures + 1))
}

# Runs the command again every tenth of a second until it succeeds; false
# once the seconds have passed.
poll() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
