# shellcheck shell=bash
# The table of the languages the program speaks (translations/languages.tsv), for the scripts
# and tests in shell: source it, then read its rows with language_rows. Defines functions only.

# Prints each row of the table, its columns a tab apart: code, locale, windows, chosen-for,
# direction, faces, codepage.
language_rows() {
    grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../translations/languages.tsv" | grep .
}

# Prints one column of every row, a line each: code, locale, windows, chosen-for, direction,
# faces or codepage.
language_column() {
    local column
    case $1 in
    code) column=1 ;;
    locale) column=2 ;;
    windows) column=3 ;;
    chosen-for) column=4 ;;
    direction) column=5 ;;
    faces) column=6 ;;
    codepage) column=7 ;;
    *) echo "no column $1 in the table of languages" >&2; return 1 ;;
    esac
    language_rows | cut -f "$column"
}
