#!/usr/bin/env bash
# Generates the UTF-8 locale of each language the program speaks (the locale column of
# translations/languages.tsv), and Turkish's, those missing: the tests run the program, and wine
# its Windows build, in each of them, and a locale the system lacks falls back to plain ASCII.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi

# Read once: grep stopping early would break locale's pipe, which pipefail counts as a failure.
present=$(locale -a 2>/dev/null || true)
missing=()
# shellcheck source=languages.sh
source "$root/scripts/languages.sh"
# Turkish too, whose dotted and dotless i the tests check that nothing compared changes with.
for language in $(language_column locale) tr_TR; do
    if ! grep -qi "^$language\.utf-\?8$" <<<"$present"; then
        missing+=("$language")
    fi
done
[[ ${#missing[@]} -gt 0 ]] || exit 0

echo "Generating the locales ${missing[*]/%/.UTF-8}"
for language in "${missing[@]}"; do
    if [[ -f /etc/locale.gen ]] && grep -q "^# *$language.UTF-8 UTF-8" /etc/locale.gen; then
        "${sudo_cmd[@]}" sed -i "s/^# *\\($language.UTF-8 UTF-8\\)/\\1/" /etc/locale.gen
    elif ! grep -q "^$language.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
        echo "$language.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
done
"${sudo_cmd[@]}" locale-gen
