# Sourced by the test commands: marks every process this run starts, and at
# its end names, ends and fails on any that is still there.
#
# The mark is a variable of the environment, unique to the run, which every
# process the run starts inherits, and with it whatever those start (a
# session bus hands its environment on to the services it activates). Other
# runs on the same machine carry other marks, so only this run's processes
# are ever named or ended.

RADIX_QUIZ_RUN="$(basename "$0")-$$-$(date +%s%N)"
export RADIX_QUIZ_RUN

# The processes, other than this shell and the subshell that asks, that carry
# this run's mark. Read with the shell's own builtins: a helper process would
# carry the mark itself.
marked_processes() {
    local proc variable
    for proc in /proc/[0-9]*; do
        [ "${proc#/proc/}" != "$$" ] && [ "${proc#/proc/}" != "$BASHPID" ] || continue
        while IFS= read -r -d '' variable; do
            if [ "$variable" = "RADIX_QUIZ_RUN=$RADIX_QUIZ_RUN" ]; then
                echo "${proc#/proc/}"
                break
            fi
        done 2> /dev/null < "$proc/environ"
    done
}

# Fails, naming each (pid and command line), when any process of this run is
# still there, and ends them: asked first, then killed.
check_processes_of_this_run() {
    local pids pid command_line
    pids=$(marked_processes)
    [ -n "$pids" ] || return 0
    echo "== processes this run started and left running:"
    for pid in $pids; do
        command_line=$(tr '\0' ' ' < "/proc/$pid/cmdline" 2> /dev/null)
        echo "   $pid $command_line"
    done
    # shellcheck disable=SC2086
    kill $pids 2> /dev/null
    local deadline=$((SECONDS + 10))
    while [ -n "$(marked_processes)" ] && [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.1
    done
    pids=$(marked_processes)
    # shellcheck disable=SC2086
    [ -z "$pids" ] || kill -KILL $pids 2> /dev/null
    return 1
}
