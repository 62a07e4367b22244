#!/bin/bash
# Reads the Debian package that build_debian_package.sh built: its files,
# control fields and manual pages; unpacks it and starts each unpacked program
# on a private X server: at scale 1 and at QT_SCALE_FACTOR=2 its window must
# map at its place (twice as far and twice as large in device pixels at scale
# 2), carry the window class its desktop entry names and the 48 x 48 icon, and
# end on a click on "Выход".
# Usage: debian_package_test.sh PACKAGE_DIR DESKTOP_SOURCE_DIR METAINFO_DIR VERSION EXPECTED_PLACES_TOOL
# Exit status 77 (skipped) when a tool is missing.
set -u

package_dir=$1
desktop_dir=$2
metainfo_dir=$3
version=$4
expected_places=$5
source "$(dirname "$0")/../support/private_x_session.sh"
require_tools dpkg-deb man Xvfb xdotool xwininfo xprop

debs=("$package_dir"/radix-quiz_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL: expected one radix-quiz_*.deb in $package_dir, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
echo "reading $(basename "$deb")"

# The desktop id that names radix-quiz-N's entry, component and icon.
desktop_id() { echo "io.github.radix_quiz.RadixQuiz$1"; }
expected_files=()
for n in "${trainer_numbers[@]}"; do
    id=$(desktop_id "$n")
    expected_files+=(
        "./usr/bin/radix-quiz-$n"
        "./usr/share/applications/$id.desktop"
        "./usr/share/metainfo/$id.metainfo.xml"
        "./usr/share/icons/hicolor/48x48/apps/$id.png"
        "./usr/share/man/man1/radix-quiz-$n.1.gz"
        "./usr/share/man/ru/man1/radix-quiz-$n.1.gz"
    )
done
expected_files+=(./usr/share/doc/radix-quiz/changelog.gz ./usr/share/doc/radix-quiz/copyright)

# Every expected file is in the package, and nothing else: no test program, no header.
dpkg-deb -c "$deb" | awk '$1 ~ /^-/ {print $6}' | sort > "$work/files"
printf '%s\n' "${expected_files[@]}" | sort > "$work/expected-files"
if ! diff "$work/expected-files" "$work/files" > "$work/files.diff"; then
    fail "package files differ from the expected ones (< missing, > unexpected):"
    cat "$work/files.diff"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = radix-quiz ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
echo "Depends: $depends"
for needed in fonts-liberation2 qt6-translations-l10n 'libqt6widgets6(t64)?' 'libqt6gui6(t64)?' 'libqt6core6(t64)?'; do
    echo "$depends" | grep -Eq "(^|, )$needed( |,|$)" || fail "Depends lacks $needed"
done

root=$work/root
dpkg-deb -x "$deb" "$root"

# The unpacked desktop and AppStream files are the ones the validation tests check.
for n in "${trainer_numbers[@]}"; do
    id=$(desktop_id "$n")
    cmp -s "$root/usr/share/applications/$id.desktop" "$desktop_dir/$id.desktop" || fail "$id.desktop differs from the source"
    cmp -s "$root/usr/share/metainfo/$id.metainfo.xml" "$metainfo_dir/$id.metainfo.xml" ||
        fail "$id.metainfo.xml differs from the one the build wrote"
    grep -Eq "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
        fail "$id.metainfo.xml names no release $version with its date"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    size=$(od -An -tu1 -j16 -N8 "$root/usr/share/icons/hicolor/48x48/apps/$id.png" |
        awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$size" = 48x48 ] || fail "$id.png is $size, not 48x48"
done

# Each manual page, English and Russian, as man shows it: no warning from
# groff, the program named in the NAME line, this version in the footer.
for n in "${trainer_numbers[@]}"; do
    for page in "$root/usr/share/man/man1/radix-quiz-$n.1.gz" "$root/usr/share/man/ru/man1/radix-quiz-$n.1.gz"; do
        what=${page#"$root"}
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" > "$work/page.txt" 2> "$work/page-warnings.txt"
        [ -s "$work/page-warnings.txt" ] && fail "$what: man --warnings says: $(cat "$work/page-warnings.txt")"
        grep -Eq "^ +radix-quiz-$n +- " "$work/page.txt" || fail "$what: no NAME line for radix-quiz-$n"
        grep -Eq "^radix-quiz $version +" "$work/page.txt" || fail "$what: the footer does not name radix-quiz $version"
    done
done

# A screen large enough for the windows at scale 2.
start_private_x_server 2048x1536x24
unset QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR WAYLAND_DISPLAY XDG_SESSION_TYPE

# number, scale
start_unpacked() {
    local n=$1 scale=$2
    local id
    id=$(desktop_id "$n")
    # What fail names, and the name of the log.
    program="radix-quiz-$n at scale $scale"
    load_places "radix-quiz-$n"
    local title
    title=$(title_start "$main_title")

    start_program "$title" env QT_SCALE_FACTOR="$scale" "${launcher[@]}" "$root/usr/bin/radix-quiz-$n" || return
    local window=$started_window

    local actual expected
    actual=$(geometry_of "$window")
    expected="$((scale * main_window[0])) $((scale * main_window[1])) $((scale * main_window[2])) $((scale * main_window[3]))"
    [ "$actual" = "$expected" ] || fail "window at/size $actual, expected $expected"

    # The window manager links the window to the menu entry by its class.
    local wm_class entry_class
    wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
    entry_class=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$id.desktop")
    [ -n "$wm_class" ] && [ "$wm_class" = "$entry_class" ] ||
        fail "WM_CLASS \"$wm_class\" is not the desktop entry's StartupWMClass \"$entry_class\""
    xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (48 x 48)' || fail "no 48 x 48 window icon"

    # Exit before Start ends the program at once; at scale 2 the button lies twice as far in.
    local middle
    read -r -a middle <<< "$(middle_of "${exit_button[@]}")"
    xdotool mousemove --window "$window" $((scale * middle[0])) $((scale * middle[1]))
    xdotool click 1
    wait "$started_pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after \"Выход\" (124: still running after 60 s)"
    echo "checked $program"
}

for scale in 1 2; do
    for n in "${trainer_numbers[@]}"; do
        start_unpacked "$n" "$scale"
    done
done

[ "$failures" -eq 0 ]
