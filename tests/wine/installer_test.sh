#!/usr/bin/env bash
# The per-user installer, run silently as a pupil's parent might script it:
# the program files it installs say what they are (program_resources_test.sh),
# and its silent uninstaller takes them away again with their folder.
# Usage: installer_test.sh PREFIX INSTALLER.exe READER.exe VERSION [--dlls FOLDER]...
# The DLL folders are the reader's. Exit status 77 (skipped) without Wine.
set -u
prefix=$(realpath -m "$1")
if [ "${RADIX_QUIZ_WINE_PREFIX:-}" != "$prefix" ]; then
    exec "$(dirname "$0")/wine_session.sh" "$prefix" "$0" "$@"
fi
installer=$2
reader=$3
version=$4
shift 4
here=$(cd "$(dirname "$0")" && pwd)
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

# A folder of its own in the prefix, not the pupil's default, so that the
# check never meets an install of an earlier run's.
folder='C:\radix-quiz-installer-test'
unix_folder=$(winepath -u "$folder" 2> /dev/null)
[ -n "$unix_folder" ] || { echo "FAIL: winepath knows no $folder"; exit 1; }
rm -rf "$unix_folder"
# /D= must come last and unquoted, as NSIS reads it.
wine "$installer" /S "/D=$folder" < /dev/null > /dev/null 2>&1 || { echo "FAIL: the installer ended with status $?"; exit 1; }
status=0
"$here/program_resources_test.sh" "$prefix" "$reader" "$unix_folder" "$version" "$@" || status=1
# The uninstaller copies itself away and returns at once unless _?= names the
# folder, with which it runs in place and returns when it is done.
wine "$unix_folder/uninstall.exe" /S "_?=$folder" < /dev/null > /dev/null 2>&1 ||
    { echo "FAIL: the uninstaller ended with status $?"; status=1; }
# Run in place, it leaves itself and so the folder.
rm -f "$unix_folder/uninstall.exe"
if ! rmdir "$unix_folder" 2> /dev/null; then
    echo "FAIL: the uninstaller left $(cd "$unix_folder" && find . -mindepth 1 | tr '\n' ' ')"
    status=1
fi
exit "$status"
