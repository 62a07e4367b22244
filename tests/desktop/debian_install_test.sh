#!/bin/bash
# Installs the built Debian package as a user would, with `apt-get install
# ./radix-quiz_….deb`, shows `man radix-quiz-1`, starts radix-quiz-1 from the
# PATH on a private X server, then removes the package with `apt-get remove`,
# after which none of its files and no trace of it in dpkg's database may be
# left. The machine is left as it was: the test runs only when radix-quiz is
# not installed and apt would install nothing but it (every dependency there
# already), one such test at a time, and it removes the package on any exit.
# Usage: debian_install_test.sh PACKAGE_DIR EXPECTED_PLACES_TOOL
# Exit status 77 (skipped) when it cannot run without changing the machine.
set -u

package_dir=$1
expected_places=$2
source "$(dirname "$0")/../support/private_x_session.sh"
require_tools apt-get dpkg-query flock man Xvfb xdotool

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2> /dev/null || { echo "skipped: installing needs root or sudo without a password"; exit 77; }
    as_root=(sudo -n)
fi
debs=("$package_dir"/radix-quiz_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no radix-quiz_*.deb in $package_dir"; exit 1; }
deb=$(realpath "${debs[0]}")

# One install test at a time on the machine, whichever build tree it runs from
# (a bare chroot may lack /run/lock).
lock_dir=/run/lock
[ -d "$lock_dir" ] && [ -w "$lock_dir" ] || lock_dir=${TMPDIR:-/tmp}
exec 9> "$lock_dir/radix-quiz-debian-install-test.lock"
flock 9

installed_status() { dpkg-query -W -f='${db:Status-Abbrev}' radix-quiz 2> /dev/null; }
if [ -n "$(installed_status | tr -d ' ')" ] && [ "$(installed_status)" != "un " ]; then
    echo "skipped: radix-quiz is installed on this machine ($(installed_status)); leaving it alone"
    exit 77
fi
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 -q -y)
others=$("${apt_get[@]}" --simulate --no-install-recommends install "$deb" | awk '$1 == "Inst" && $2 != "radix-quiz" {print $2}')
if [ -n "$others" ]; then
    echo "skipped: apt would also install $(echo $others); install the test packages first"
    exit 77
fi

mapfile -t package_files < <(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ {print substr($6, 2)}')
removed=0
remove_package() {
    [ "$removed" -eq 1 ] && return
    removed=1
    "${apt_get[@]}" remove radix-quiz > "$work/remove.log" 2>&1 || { cat "$work/remove.log"; fail "apt-get remove failed"; }
}
trap 'remove_package; cleanup' EXIT

if ! "${apt_get[@]}" --no-install-recommends install "$deb" > "$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "apt-get install ./$(basename "$deb") failed"
    exit 1
fi
[ "$(installed_status)" = "ii " ] || fail "after apt-get install, dpkg says \"$(installed_status)\", not installed"
for file in "${package_files[@]}"; do
    [ -f "$file" ] || fail "$file is in the package but not on the machine after installing"
done

# The manual pages by name, as the user's man finds them, English and Russian.
LC_ALL=C.UTF-8 MANWIDTH=80 man radix-quiz-1 2> "$work/man.err" | grep -Eq '^ +radix-quiz-1 +- +trainer +for +converting' ||
    fail "man radix-quiz-1 shows no English page: $(cat "$work/man.err")"
LC_ALL=C.UTF-8 MANWIDTH=80 man -L ru radix-quiz-1 2> "$work/man-ru.err" | grep -Eq '^ +radix-quiz-1 +- +тренажёр' ||
    fail "man -L ru radix-quiz-1 shows no Russian page: $(cat "$work/man-ru.err")"

# The installed program, found on the PATH, shows its window and ends on "Выход".
start_private_x_server 1024x768x24
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS WAYLAND_DISPLAY XDG_SESSION_TYPE
[ "$(command -v radix-quiz-1)" = /usr/bin/radix-quiz-1 ] || fail "radix-quiz-1 on the PATH is $(command -v radix-quiz-1)"
load_places radix-quiz-1
timeout 60 "${launcher[@]}" radix-quiz-1 > "$work/run.log" 2>&1 &
pid=$!
window=$(window_by_title "$(title_start "$main_title")" 30)
if [ -z "$window" ]; then
    fail "the installed radix-quiz-1 mapped no window titled \"$main_title\""
    cat "$work/run.log"
    kill "$pid" 2> /dev/null
else
    press "$window" "${exit_button[@]}"
fi
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the installed radix-quiz-1 ended with $status (124: still running after 60 s)"

remove_package
# Without conffiles, removing is purging: dpkg forgets the package, and no file of it is left.
[ -z "$(installed_status | tr -d ' ')" ] || [ "$(installed_status)" = "un " ] ||
    fail "after apt-get remove, dpkg still knows radix-quiz: \"$(installed_status)\""
for file in "${package_files[@]}"; do
    [ ! -e "$file" ] || fail "$file is still there after apt-get remove"
done
echo "installed ${#package_files[@]} files with apt-get, ran radix-quiz-1, removed them all"
[ "$failures" -eq 0 ]
