#!/usr/bin/env bash
# A source archive passes its own format, lint and layer checks. HEAD, exported by git archive
# (so without .git), is checked by its own scripts, which then list its files from the tree.
# Each such list must hold exactly the files git lists for the same tree, or a check could pass
# by finding nothing; the work tree, where the presets' build trees sit, is compared the same
# way. What is not committed is not in HEAD: the other format tests check the work tree itself.
# The tools are GIT and PYTHON when set, as CTest sets them; the checks' own pass through.
# Usage: tests/scripts/source_archive_test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
git=${GIT:-git}
python=${PYTHON:-python3}
archive=$(mktemp -d)
trap 'rm -rf "$archive"' EXIT
failed=0

"$git" -C "$root" archive HEAD | tar -x -C "$archive"
if [[ -e $archive/.git ]]; then
    echo "FAILED: the archive holds a .git, so it checks nothing of a tree without one" >&2
    exit 1
fi

in_archive() {
    if ! "$@"; then
        echo "FAILED in the source archive: ${*#"$archive/"}" >&2
        failed=1
    fi
}
in_archive bash "$archive/scripts/format.sh" --check
in_archive bash "$archive/scripts/lint.sh" shell
in_archive bash "$archive/scripts/lint.sh" python
in_archive bash "$archive/scripts/lint.sh" javascript
in_archive "$python" "$archive/scripts/check-layers.py"

# Lists the files of a tree that match the patterns given, one a line, from the tree or from git.
listed() { # tree, git|tree, pattern...
    "$python" "$1/scripts/source_files.py" --root "$1" --from "$2" "${@:3}" | tr '\0' '\n'
}

# Whether the tree walk and git list the same files of the tree given, for each set of patterns
# the checks use.
same_lists() {
    local tree=$1 set patterns from_tree from_git
    for set in '*.cpp *.h' '*.sh' '*.py' 'CMakeLists.txt */CMakeLists.txt'; do
        read -ra patterns <<<"$set"
        if ! from_tree=$(listed "$tree" tree "${patterns[@]}") ||
            ! from_git=$(listed "$tree" git "${patterns[@]}"); then
            echo "FAILED: in $tree, the ${patterns[*]} files could not be listed" >&2
            failed=1
        elif ! diff <(echo "$from_tree") <(echo "$from_git") >&2; then
            echo "FAILED: in $tree, the tree and git list different ${patterns[*]} files" \
                "(< the tree, > git)" >&2
            failed=1
        fi
    done
}
# A repository made in the archive lists its files as git sees them: none tracked, all the others
# less what .gitignore excludes.
"$git" -C "$archive" init -q
same_lists "$archive"
same_lists "$root"
exit "$failed"
