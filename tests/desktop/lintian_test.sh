#!/bin/bash
# Lintian, pedantic and with its informational tags, on what dpkg-buildpackage
# built (the .changes names the source package, the .deb, its debug symbols
# and the .buildinfo): it must find nothing to say.
# Usage: lintian_test.sh PACKAGE_DIR
# Exit status 77 (skipped) when lintian is missing.
set -u
command -v lintian > /dev/null || { echo "skipped: lintian is not installed"; exit 77; }
changes=("$1"/radix-quiz_*.changes)
debs=("$1"/radix-quiz_*.deb)
[ -f "${changes[0]}" ] && [ -f "${debs[0]}" ] || { echo "FAIL: no radix-quiz_*.changes and .deb in $1"; exit 1; }

output=$(lintian --pedantic --display-info "${changes[0]}" 2>&1)
status=$?
# As root lintian says so on every run; that is about this machine, not the package.
output=$(grep -vx 'running with root privileges is not recommended!' <<< "$output")

# Two findings of later lintians than Debian 12's, on what the package keeps
# on purpose; accepted only with exactly that cause, and shown.
#  - debian/control declares the policy of Debian 12 (4.6.2), the release the
#    package is built for; Debian 12's lintian calls any later one too new.
#  - AppStream 1.0 wants a homepage, and the project has none: the AppStream
#    files fail its validation when that is their only warning or error.
accepted=()
if grep -qx 'I: radix-quiz source: out-of-date-standards-version 4.6.2 .*' <<< "$output"; then
    accepted+=("$(grep -x 'I: radix-quiz source: out-of-date-standards-version 4.6.2 .*' <<< "$output")")
    output=$(grep -vx 'I: radix-quiz source: out-of-date-standards-version 4.6.2 .*' <<< "$output")
fi
appstream_line='W: radix-quiz: appstream-metadata-validation-failed .*'
if grep -qx "$appstream_line" <<< "$output"; then
    root=$(mktemp -d)
    dpkg-deb -x "${debs[0]}" "$root"
    problems=$(appstreamcli validate-tree --no-net "$root" 2>&1 | grep -E '^ +[EW]: ' | grep -v ': url-homepage-missing$')
    rm -rf "$root"
    if [ -z "$problems" ]; then
        accepted+=("$(grep -x "$appstream_line" <<< "$output") (url-homepage-missing alone)")
        output=$(grep -vx "$appstream_line" <<< "$output")
    else
        output+=$'\n'"appstreamcli validate-tree: $problems"
    fi
fi

if [ "$status" -ne 0 ] || [ -n "$output" ]; then
    echo "$output"
    echo "FAIL: lintian exited with $status and printed the lines above"
    exit 1
fi
for line in "${accepted[@]}"; do echo "accepted: $line"; done
echo "lintian --pedantic --display-info: nothing else to report on $(basename "${changes[0]}")"
