#!/usr/bin/env bash
# Runs a Windows program under the private Wine of a build tree and returns
# its exit status: CMake's emulator for cross-built tests. Inside a
# wine_session.sh of the same prefix it starts the program at once; otherwise
# it opens a session of its own for this one program. Each --dlls names a
# folder of DLLs the program loads (Qt's, the compiler's runtime).
# Usage: run_under_wine.sh PREFIX [--dlls FOLDER]... PROGRAM.exe [ARGUMENT...]
set -u
prefix=$(realpath -m "$1")
if [ "${RADIX_QUIZ_WINE_PREFIX:-}" != "$prefix" ]; then
    exec "$(dirname "$0")/wine_session.sh" "$prefix" "$0" "$@"
fi
shift
search_path=
while [ "${1:-}" = --dlls ]; do
    # Wine reads the drive Z: as the root of the Linux file system.
    search_path+="${search_path:+;}Z:$2"
    shift 2
done
export WINEPATH="$search_path${WINEPATH:+;$WINEPATH}"
# Wine keeps Linux's QT_ variables from its programs; WINEQT_X reaches one as QT_X.
for name in $(compgen -e | grep '^QT_'); do
    export "WINE$name=${!name}"
done

# A console program ends its lines in \r\n; the tools reading them expect \n.
# The output goes through files: a process Wine starts in the background may
# keep a pipe open long after the program ended.
output=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$output" "$errors"' EXIT
wine "$@" > "$output" 2> "$errors" < /dev/null
status=$?
tr -d '\r' < "$output"
tr -d '\r' < "$errors" >&2
exit "$status"
