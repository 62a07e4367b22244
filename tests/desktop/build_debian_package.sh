#!/bin/bash
# Builds the Debian source and binary packages as Debian's tools do, with
# dpkg-buildpackage from debian/, out of a copy of the sources:
# dpkg-buildpackage writes the .dsc, .deb and .changes beside the source
# folder, so the copy and its results stay in OUT_DIR, inside the build folder.
# Usage: build_debian_package.sh SOURCE_DIR OUT_DIR
# Exit status 77 (skipped) when a tool is missing.
set -u
source_dir=$1
out_dir=$2
for tool in dpkg-buildpackage dh git; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

rm -rf "$out_dir"
mkdir -p "$out_dir/radix-quiz"
# The files git knows of, committed or not, as they are in the work tree:
# no build folder, nothing ignored.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf -) | tar -xf - -C "$out_dir/radix-quiz" || { echo "FAIL: could not copy the sources"; exit 1; }

jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
if ! (cd "$out_dir/radix-quiz" && dpkg-buildpackage -us -uc -j"$jobs") > "$out_dir/build.log" 2>&1; then
    tail -n 60 "$out_dir/build.log"
    echo "FAIL: dpkg-buildpackage failed (all of it in $out_dir/build.log)"
    exit 1
fi
rm -rf "$out_dir/radix-quiz"
ls "$out_dir"
