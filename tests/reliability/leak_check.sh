#!/usr/bin/env bash
# Runs the whole clicked-through test of one program under a leak checker and
# fails on any leak or memory error:
#   leak_check.sh lsan|memcheck DRIVER PROGRAM_NUMBER
# lsan: the driver was built with AddressSanitizer, whose LeakSanitizer checks
# at exit. memcheck: a plain build under valgrind. Exit 77 (skipped) when
# valgrind is missing.
set -uo pipefail
mode="$1" driver="$2" program="$3"

case "$mode" in
lsan)
    # Leaks fail the run with LeakSanitizer's own exit status.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1"
    exec "$driver" "$program"
    ;;
memcheck)
    if ! command -v valgrind >/dev/null; then
        echo "valgrind is not installed" >&2
        exit 77
    fi
    log="$(mktemp)"
    trap 'rm -f "$log"' EXIT
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,indirect \
        --errors-for-leak-kinds=definite,indirect --error-exitcode=3 --num-callers=30 \
        --log-file="$log" "$driver" "$program"
    status=$?
    grep -E 'definitely lost|indirectly lost|possibly lost|still reachable|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== *//'
    if [ "$status" -ne 0 ]; then
        cat "$log" >&2
        echo "memcheck: the whole test of program $program failed with status $status" >&2
    fi
    exit "$status"
    ;;
*)
    echo "usage: $0 lsan|memcheck DRIVER PROGRAM_NUMBER" >&2
    exit 2
    ;;
esac
