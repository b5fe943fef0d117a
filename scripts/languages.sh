# shellcheck shell=bash
# The table of the languages the program speaks (translations/languages.tsv), for the scripts
# and tests in shell: source it, then read its rows with language_rows. Defines functions only.

# Prints each row of the table, its columns a tab apart, in the order its header line names them.
language_rows() {
    grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../translations/languages.tsv" | grep .
}

# Prints one column of every row, a line each, by the name the table's header line gives it:
# code, locale, windows, chosen-for, direction, faces, codepage or packages.
language_column() {
    local table columns column
    table="$(dirname "${BASH_SOURCE[0]}")/../translations/languages.tsv"
    columns=$(grep -P '^# .*\t' "$table" | tail -n 1 | cut -c3- | tr '\t' '\n')
    column=$(grep -nx -- "$1" <<<"$columns" | cut -d: -f1)
    if [[ -z $column ]]; then
        echo "no column $1 in the table of languages" >&2
        return 1
    fi
    language_rows | cut -f "$column"
}
