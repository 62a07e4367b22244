#!/bin/bash
# Lintian, pedantic and with its informational tags, on what dpkg-buildpackage
# built (the .changes names the source package, the .deb, its debug symbols
# and the .buildinfo):
# it must find nothing to say.
# Usage: lintian_test.sh PACKAGE_DIR
# Exit status 77 (skipped) when lintian is missing.
set -u
command -v lintian > /dev/null || { echo "skipped: lintian is not installed"; exit 77; }
changes=("$1"/radix-quiz_*.changes)
[ -f "${changes[0]}" ] || { echo "FAIL: no radix-quiz_*.changes in $1"; exit 1; }

output=$(lintian --pedantic --display-info "${changes[0]}" 2>&1)
status=$?
# As root lintian says so on every run; that is about this machine, not the package.
output=$(grep -vx 'running with root privileges is not recommended!' <<< "$output")
if [ "$status" -ne 0 ] || [ -n "$output" ]; then
    echo "$output"
    echo "FAIL: lintian exited with $status and printed the lines above"
    exit 1
fi
echo "lintian --pedantic --display-info: nothing to report on $(basename "${changes[0]}")"
