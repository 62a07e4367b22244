#!/bin/bash
# Builds the Debian source and binary packages as Debian's tools do, with
# dpkg-buildpackage from debian/, out of a copy of the sources:
# dpkg-buildpackage writes the .dsc, .deb and .changes beside the source
# folder, so the copy and its results stay in OUT_DIR, inside the build folder.
# A package built from the same sources with the same installed packages is
# kept: the build starts from nothing each time and is the slowest test.
# Usage: build_debian_package.sh SOURCE_DIR OUT_DIR
# Exit status 77 (skipped) when a tool is missing.
set -u
source_dir=$1
out_dir=$2
for tool in dpkg-buildpackage dh git sha256sum; do
    command -v "$tool" > /dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
mkdir -p "$out_dir"

# The files git knows of, committed or not, as they are in the work tree (no
# build folder, nothing ignored), in a tar that is the same for the same files.
sources=$out_dir/sources.tar
(set -o pipefail; cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner -cf -) > "$sources" ||
    { echo "FAIL: could not copy the sources"; exit 1; }
key=$({ sha256sum < "$sources"; dpkg-query -W -f='${Package} ${Version} ${Architecture}\n' | sha256sum; } | sha256sum)
if [ -f "$out_dir/built-from" ] && [ "$(cat "$out_dir/built-from")" = "$key" ]; then
    rm -f "$sources"
    echo "kept: the package in $out_dir was built from the same sources and packages"
    ls "$out_dir"
    exit 0
fi

find "$out_dir" -mindepth 1 -maxdepth 1 ! -name sources.tar -exec rm -rf {} +
mkdir "$out_dir/radix-quiz"
# Extracted with the time of now: the tar's fixed time would be the files' age in the package.
tar -m -xf "$sources" -C "$out_dir/radix-quiz" && rm -f "$sources"
jobs=$(nproc)
[ "$jobs" -gt 4 ] && jobs=4
if ! (cd "$out_dir/radix-quiz" && dpkg-buildpackage -us -uc -j"$jobs") > "$out_dir/build.log" 2>&1; then
    tail -n 60 "$out_dir/build.log"
    echo "FAIL: dpkg-buildpackage failed (all of it in $out_dir/build.log)"
    exit 1
fi
rm -rf "$out_dir/radix-quiz"
echo "$key" > "$out_dir/built-from"
ls "$out_dir"
