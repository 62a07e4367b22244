#!/usr/bin/env bash
# Reads back what each trainer's .exe says of itself, through Windows' own
# version API under the private Wine (tests/wine/program_file_resources): its
# version resource, in Russian under the language its Translation names, with
# the program's menu name from its desktop entry and the project's version, and
# its application manifest.
# Usage: program_resources_test.sh PREFIX READER.exe PROGRAMS_DIR VERSION [--dlls FOLDER]...
# The DLL folders are the reader's. Exit status 77 (skipped) without Wine.
set -u
prefix=$(realpath -m "$1")
if [ "${RADIX_QUIZ_WINE_PREFIX:-}" != "$prefix" ]; then
    exec "$(dirname "$0")/wine_session.sh" "$prefix" "$0" "$@"
fi
reader=$2
programs_dir=$3
version=$4
shift 4
dlls=("$@")
here=$(cd "$(dirname "$0")" && pwd)
desktop=$here/../../desktop
source "$here/../../tools/programs.sh"
source "$here/../support/test_steps.sh"

# Checks one field of the reader's output: NAME, then the test on its value.
field_is() {
    local name=$1 expected=$2 actual
    actual=$(sed -n "s/^$name=//p" <<< "$resources")
    [ "$actual" = "$expected" ] || fail "$name is \"$actual\", expected \"$expected\""
}

for number in "${trainer_numbers[@]}"; do
    program=radix-quiz-$number
    file=$programs_dir/$program.exe
    if ! resources=$("$here/run_under_wine.sh" "$prefix" "${dlls[@]}" "$reader" "$(winepath -w "$file" 2> /dev/null)"); then
        fail "the reader found no version resource or no manifest in $file: $resources"
        continue
    fi
    menu_name=$(sed -n 's/^Name\[ru\]=//p' "$desktop/io.github.radix_quiz.RadixQuiz$number.desktop")
    field_is Translation 041904b0
    field_is FileDescription "$menu_name"
    field_is ProductName "Системы счисления"
    field_is FileVersion "$version"
    field_is ProductVersion "$version"
    field_is FixedFileVersion "$version.0"
    field_is FixedProductVersion "$version.0"
    field_is OriginalFilename "$program.exe"
    field_is InternalName "$program"
    grep -q '^LegalCopyright=.*GPL-3\.0-or-later' <<< "$resources" ||
        fail "LegalCopyright names no licence: $(grep '^LegalCopyright=' <<< "$resources")"

    manifest=$(sed -n '/^Manifest:$/,$p' <<< "$resources")
    for wanted in \
        '<requestedExecutionLevel level="asInvoker"' \
        '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
        '>PerMonitorV2</dpiAwareness>'; do
        grep -qF "$wanted" <<< "$manifest" || fail "the manifest lacks $wanted"
    done
    echo "checked $program"
done
[ "$failures" -eq 0 ]
