#!/usr/bin/env bash
# Installs a build under a prefix, and takes the installation away again: its files, then the
# directories it created that are now empty, and nothing else. DESTDIR stages either one.
# Usage: installation.sh install|uninstall BUILD_DIRECTORY PREFIX
set -euo pipefail
action=$1
build=$2
prefix=$3
destdir=${DESTDIR:-}
# CMake writes the files it installed here, by their paths under DESTDIR; the directories the
# install created, DESTDIR itself among them, are recorded beside it by their full paths.
manifest="$build/install_manifest.txt"
created="$build/install_directories.txt"

install() {
    # A rehearsal in a scratch root tells which directories the install would make.
    local rehearsal
    rehearsal=$(mktemp -d)
    trap 'rm -rf "$rehearsal"' RETURN
    DESTDIR="$rehearsal" cmake --install "$build" --prefix "$prefix" >/dev/null
    local new_directories=()
    while IFS= read -r directory; do
        [[ -d "$destdir$directory" ]] || new_directories+=("$destdir$directory")
    done < <(cd "$rehearsal" && find . -mindepth 1 -type d | sed 's|^\.||')
    local staging=$destdir
    while [[ -n $staging && $staging != / && ! -d $staging ]]; do
        new_directories+=("$staging")
        staging=$(dirname "$staging")
    done

    DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix"
    # Kept across installs, so installing twice forgets none of the first one's directories.
    if ((${#new_directories[@]} > 0)); then
        printf '%s\n' "${new_directories[@]}" >>"$created"
    fi
}

uninstall() {
    if [[ ! -f $manifest ]]; then
        echo "Nothing was installed from $build." >&2
        exit 1
    fi
    local file
    # The manifest has no line feed after its last line.
    while IFS= read -r file || [[ -n $file ]]; do
        rm -f -- "$destdir$file"
    done <"$manifest"
    if [[ -f $created ]]; then
        # Deepest first, so a parent is empty by the time its turn comes; a directory that
        # something else has put files in stays.
        sort -u "$created" | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2- |
            while IFS= read -r directory; do
                rmdir -- "$directory" 2>/dev/null || true
            done
        rm -f -- "$created"
    fi
    rm -f -- "$manifest"
    echo "Uninstalled from $destdir$prefix"
}

case $action in
install) install ;;
uninstall) uninstall ;;
*)
    echo "usage: $0 install|uninstall BUILD_DIRECTORY PREFIX" >&2
    exit 2
    ;;
esac
