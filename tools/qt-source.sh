# Shared by the scripts that build Qt from Debian's own qt6-base source
# package (tools/build-windows-qt, tools/build-web-qt): where the cache lives,
# the lock that makes a second caller wait, and the unpacked, patched source.
# Sourced, not run.

qt_cache_root=${RADIX_QUIZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/radix-quiz}

# Takes the lock of one install folder on file descriptor 9, waiting for
# another build of the same folder to finish first.
qt_lock_prefix() {
    local prefix=$1
    mkdir -p "$qt_cache_root"
    exec 9>"$prefix.lock"
    if ! flock -n 9; then
        echo "Another build of $prefix is running; waiting for it." >&2
        flock 9
    fi
}

# apt-get source needs a deb-src entry; it is made from the Debian archive
# the machine's apt already uses, in a file of its own.
qt_ensure_source_entry() {
    local source_version=$1
    if apt-get source --print-uris -qq "qt6-base=$source_version" >/dev/null 2>&1; then
        return
    fi
    local as_root=() binary_sources=/etc/apt/sources.list.d/debian.sources entry
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    if [ -f "$binary_sources" ]; then
        entry=/etc/apt/sources.list.d/radix-quiz-deb-src.sources
        sed -n 's/^Types:.*/Types: deb-src/p; /^\(URIs\|Suites\|Components\|Signed-By\):/p; /^$/p' \
            "$binary_sources" >"$qt_cache_root/deb-src.entry"
    else
        entry=/etc/apt/sources.list.d/radix-quiz-deb-src.list
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$qt_cache_root/deb-src.entry"
    fi
    "${as_root[@]}" cp "$qt_cache_root/deb-src.entry" "$entry"
    "${as_root[@]}" apt-get update -q
}

# Prints the folder of Debian's qtbase source, with Debian's patch series
# applied, downloading and unpacking it once per version into the cache.
qt_source_tree() {
    local source_version=$1
    local source_dir="$qt_cache_root/src-${source_version//[:~]/_}"
    mkdir -p "$qt_cache_root"
    (
        # Two builds of different Qts may start at once: one unpacks, the other waits.
        exec 8>"$source_dir.lock"
        flock 8
        if [ ! -f "$source_dir/.unpacked" ]; then
            qt_ensure_source_entry "$source_version"
            rm -rf "$source_dir"
            mkdir -p "$source_dir/download"
            # dpkg-source unpacks the tarball and applies Debian's patch series.
            (cd "$source_dir/download" && apt-get source -q --only-source "qt6-base=$source_version") >&2
            mv "$source_dir"/download/qt6-base-*/ "$source_dir/qtbase"
            touch "$source_dir/.unpacked"
        fi
    )
    echo "$source_dir/qtbase"
}
