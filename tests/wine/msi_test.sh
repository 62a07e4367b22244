#!/usr/bin/env bash
# The MSI as a school's administrator deploys it, in a fresh Wine prefix:
# installed silently, every file the build installs landing in Program Files
# and the program files saying what they are; the Start menu's folder
# «Системы счисления» with the three programs, one of which starts the
# installed trainer; one entry in the list of installed programs, with the
# trainers' icon. Then an MSI of a later version upgrades it in place (still
# one entry), the older MSI refuses to go over the later one, and a silent
# uninstall leaves no file, shortcut or registry entry of it behind.
# Usage: msi_test.sh PREFIX MSI BUILD_MSI BUILD_TREE READER.exe PLACES.exe VERSION [--dlls FOLDER]...
# BUILD_MSI builds the later MSI; BUILD_TREE's install rules say which files
# are installed; READER (program_file_resources) and PLACES (expected_places)
# are the tests' own Windows tools, which need the DLL folders.
# Exit status 77 (skipped) when Wine, an X tool or msitools is missing.
set -u
prefix=$(realpath -m "$1")
if [ "${RADIX_QUIZ_WINE_PREFIX:-}" != "$prefix" ]; then
    # A prefix of its own, new each time (about 700 MB, removed after).
    rm -rf "$prefix"
    "$(dirname "$0")/wine_session.sh" "$prefix" "$0" "$@"
    status=$?
    rm -rf "$prefix" "$prefix.lock"
    exit "$status"
fi
msi=$2
build_msi=$3
build_tree=$4
reader=$5
places_tool=$6
version=$7
shift 7
dlls=("$@")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/private_x_session.sh"
source "$here/../../tools/programs.sh"
require_tools xdotool wixl msibuild cmake iconv
# Wine would copy each new Start-menu shortcut into this machine's own menus.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

product_name="Системы счисления"
install_dir="$WINEPREFIX/drive_c/Program Files/radix-quiz"
# Per machine, the folder is the Start menu of all users; Wine's Windows
# Installer puts it in the installing user's (its ProgramMenuFolder ignores
# ALLUSERS), so both count.
menu_folders=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$product_name")
for user_menu in "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs; do
    menu_folders+=("$user_menu/$product_name")
done

msiexec() { wine msiexec "$1" "$(winepath -w "$2" 2> /dev/null)" /qn < /dev/null > /dev/null 2>&1; }

# A registry key's values as `wine reg export` writes them, in UTF-8; nothing
# when the key is not there.
registry_key() {
    local file=$work/key.reg
    rm -f "$file"
    wine reg export "$1" "$(winepath -w "$file" 2> /dev/null)" /y > /dev/null 2>&1 || return 0
    iconv -f UTF-16LE -t UTF-8 "$file" | tr -d '\r'
}

# Each entry of the machine's list of installed programs named as the
# trainers, one a line: its key, its DisplayVersion and its DisplayIcon,
# separated by tabs.
uninstall_entries() {
    registry_key 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' | awk -v name="\"DisplayName\"=\"$product_name\"" '
        function value(line) { sub(/^"[A-Za-z]*"="/, "", line); sub(/"$/, "", line); gsub(/\\\\/, "\\", line); return line }
        function entry() { if (found) print key "\t" version "\t" icon }
        /^\[/ { entry(); key = $0; found = 0; version = ""; icon = "" }
        $0 == name { found = 1 }
        /^"DisplayVersion"=/ { version = value($0) }
        /^"DisplayIcon"=/ { icon = value($0) }
        END { entry() }'
}

# The installed files against the build's install rules, the same files the
# zip and the NSIS installer hold, byte for byte.
expected=$work/expected
cmake --install "$build_tree" --prefix "$expected" > /dev/null || { echo "FAIL: cmake --install"; exit 1; }
check_installed_files() {
    local when=$1
    local wanted have
    wanted=$(cd "$expected" && find . -type f | LC_ALL=C sort)
    have=$(cd "$install_dir" 2> /dev/null && find . -type f | LC_ALL=C sort)
    if [ "$wanted" != "$have" ]; then
        fail "$when: the files in Program Files differ from the build's:" \
            "$(diff <(echo "$wanted") <(echo "$have") | grep '^[<>]' | tr '\n' ' ')"
        return
    fi
    local file
    while read -r file; do
        cmp -s "$expected/$file" "$install_dir/$file" || fail "$when: $file differs from the build's"
    done <<< "$wanted"
}

# One entry, of the given version, its icon the installed first program's.
check_one_entry() {
    local when=$1 wanted_version=$2 entries key entry_version icon
    entries=$(uninstall_entries)
    [ "$(grep -c . <<< "$entries")" -eq 1 ] ||
        fail "$when: $(grep -c . <<< "$entries") entries named «$product_name» in the list of installed programs: $entries"
    IFS=$'\t' read -r key entry_version icon <<< "$entries"
    [ "$entry_version" = "$wanted_version" ] || fail "$when: the entry's version is \"$entry_version\", not $wanted_version"
    [ "$icon" = 'C:\Program Files\radix-quiz\radix-quiz-1.exe,0' ] || fail "$when: the entry's DisplayIcon is \"$icon\""
}

# Starts a trainer from its Start-menu shortcut and ends it by «Выход»: the
# window's process must be the installed program file.
start_from_shortcut() {
    local number=$1 shortcut=$2
    local places main_title exit_button
    places=$("$here/run_under_wine.sh" "$prefix" "${dlls[@]}" "$places_tool" "radix-quiz-$number") ||
        { fail "no places for radix-quiz-$number"; return; }
    eval "$places"
    wine start /unix "$shortcut" < /dev/null > /dev/null 2>&1 || fail "the shortcut did not start: $shortcut"
    local window
    window=$(window_by_title "$(title_start "$main_title")" 30)
    if [ -z "$window" ]; then
        fail "the shortcut opened no window titled \"$main_title\""
        return
    fi
    local pid
    pid=$(xdotool getwindowpid "$window")
    tr '\0' ' ' < "/proc/$pid/cmdline" | grep -qiF 'C:\Program Files\radix-quiz\radix-quiz-'"$number"'.exe' ||
        fail "the window's program is not the installed one: $(tr '\0' ' ' < "/proc/$pid/cmdline")"
    press "$window" "${exit_button[@]}"
    timeout 30 tail --pid="$pid" -f /dev/null ||
        fail "radix-quiz-$number still runs 30 s after «Выход»"
}

# The later version, to upgrade to: the same files, the next patch version.
IFS=. read -r major minor patch <<< "$version"
later_version=$major.$minor.$((patch + 1))
later_msi=$("$build_msi" "$work/later" "$later_version" | tail -n 1)
[ -f "$later_msi" ] || { echo "FAIL: no MSI of version $later_version was built"; exit 1; }

echo "== msiexec /i $(basename "$msi") /qn"
msiexec /i "$msi" || fail "the install ended with status $?"
check_installed_files "installed"
"$here/program_resources_test.sh" "$prefix" "$reader" "$install_dir" "$version" "${dlls[@]}" > "$work/resources.log" ||
    fail "the installed program files: $(grep FAIL "$work/resources.log")"
check_one_entry "installed" "$version"
# Programs and Features shows an installed package's ProductIcon.
product_icon=$(registry_key 'HKLM\Software\Classes\Installer\Products' |
    awk -v name="\"ProductName\"=\"$product_name\"" '
        /^\[/ { if (found) print icon; found = 0; icon = "" }
        /^"ProductIcon"=/ { icon = $0 }
        $0 == name { found = 1 }
        END { if (found) print icon }' |
    head -n 1 | sed 's/^"ProductIcon"="//; s/"$//; s/\\\\/\\/g')
if [ -z "$product_icon" ]; then
    fail "the list of installed programs has no icon for «$product_name»"
elif [ ! -s "$(winepath -u "$product_icon" 2> /dev/null)" ]; then
    fail "the icon of the installed program, $product_icon, is not there"
fi

found=()
for folder in "${menu_folders[@]}"; do
    [ -d "$folder" ] && found+=("$folder")
done
if [ "${#found[@]}" -ne 1 ]; then
    fail "${#found[@]} Start-menu folders «$product_name», not one: ${found[*]}"
else
    menu_folder=${found[0]}
    have=$(cd "$menu_folder" && ls | LC_ALL=C sort | tr '\n' '/')
    wanted=$(printf "$product_name %s.lnk/" "${trainer_numbers[@]}")
    [ "$have" = "$wanted" ] || fail "the Start-menu folder holds $have, not $wanted"
    start_from_shortcut 2 "$menu_folder/$product_name 2.lnk"
fi

echo "== msiexec /i $(basename "$later_msi") /qn: the upgrade"
msiexec /i "$later_msi" || fail "the upgrade ended with status $?"
check_installed_files "upgraded"
check_one_entry "upgraded" "$later_version"

echo "== msiexec /i $(basename "$msi") /qn over the later version"
msiexec /i "$msi" && fail "the older MSI installed over the later version"
check_one_entry "after the older MSI" "$later_version"

echo "== msiexec /x $(basename "$later_msi") /qn"
msiexec /x "$later_msi" || fail "the uninstall ended with status $?"
[ -e "$install_dir" ] && fail "left in Program Files: $(cd "$install_dir" && find . | tr '\n' ' ')"
for folder in "${menu_folders[@]}"; do
    [ -e "$folder" ] && fail "the Start-menu folder is left: $folder"
done
[ -z "$(uninstall_entries)" ] || fail "left in the list of installed programs: $(uninstall_entries)"
registry_key 'HKLM\Software\Classes\Installer\Products' | grep -qF "\"ProductName\"=\"$product_name\"" &&
    fail "the product is still registered with Windows Installer"
[ -z "$(registry_key 'HKLM\Software\Radix Quiz')" ] || fail "the key HKLM\\Software\\Radix Quiz is left"

[ "$failures" -eq 0 ] && echo "the MSI installs, upgrades and uninstalls"
[ "$failures" -eq 0 ]
