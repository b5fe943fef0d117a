#!/usr/bin/env bash
# End to end on Windows as wine runs it, on Xvfb with a window manager: the installer installs
# silently into a fresh wine prefix; the installed program opens its window, draws, copies
# the games to the clipboard (read back through X11) and gives 13983816 to one for 6 from 49
# in its calculator; its console companion answers --odds and --draw with their exit status,
# and speaks each language whole in a console and through a pipe; the installer and the
# uninstaller speak the language of Windows' display, and so do the Start-menu entries of an
# installation made in it; the uninstaller then leaves nothing behind.
# Usage: installer_e2e.sh BUILD_DIR (where cpack left brelvane-<version>-windows-x64-setup.exe)
set -euo pipefail
installers=("$1"/brelvane-*-windows-x64-setup.exe)
[[ -f ${installers[0]} ]] || { echo "FAILED: no installer in $1; make windows makes it" >&2; exit 1; }
installer=$(realpath "${installers[0]}")
here=$(dirname "$0")
# shellcheck source=../../scripts/x11-session.sh
source "$here/../../scripts/x11-session.sh"
# shellcheck source=../../scripts/require-tools.sh
source "$here/../../scripts/require-tools.sh"
# shellcheck source=../../scripts/languages.sh
source "$here/../../scripts/languages.sh"
require_tools Xvfb xdotool xclip wmctrl openbox wine wineserver
# wine's server only once the test's own prefix is set, never another's.
trap '[[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true; x11_cleanup' EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ -s ${x11_tmp:-}/brelvane.log ]] && cat "$x11_tmp/brelvane.log" >&2
    exit 1
}

x11_start_xvfb || fail "Xvfb cannot start"
x11_start_wm || fail "openbox cannot start"
# English, whatever this machine speaks: the texts checked are the English ones.
export LC_ALL=C.UTF-8 LANGUAGE=
export WINEPREFIX=$x11_tmp/wine WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES=mscoree,mshtml=
wineboot --init >/dev/null 2>&1 || fail "wine cannot make a prefix"
wineserver --wait

drive_c=$WINEPREFIX/drive_c
program_dir="$drive_c/Program Files/Brelvane"
menu_dir="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Brelvane"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brelvane'
before=$x11_tmp/before
find "$drive_c" -path "$drive_c/users" -prune -o -print | sort >"$before"

# Silent install.
wine "$installer" /S || fail "the installer failed"
wineserver --wait
for file in brelvane.exe brelvane.com Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    platforms/qwindows.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
    copyright.txt licenses/Qt/LGPL-3.0-only.txt uninstall.exe; do
    [[ -f "$program_dir/$file" ]] || fail "the installation lacks $file"
done
compgen -G "$program_dir/styles/*.dll" >/dev/null || fail "the installation lacks a style plugin"
# Each language: the program's name for it, and NSIS's, from the table of languages. The
# installer speaks exactly these.
declare -A nsis_languages=([en]=English) locales=([en]=nl_NL) code_pages=([en]=1252)
while IFS=$'\t' read -r code locale windows code_page; do
    nsis_languages[$code]=$windows
    locales[$code]=$locale
    code_pages[$code]=$code_page
done < <(paste <(language_column code) <(language_column locale) <(language_column windows) \
    <(language_column codepage))
installer_texts=$1/installer_texts.nsh
[[ -f $installer_texts ]] || fail "no $installer_texts"
spoken=$(sed -n 's/^.*MUI_LANGUAGE "\(.*\)"$/\1/p' "$installer_texts" | sort)
[[ $spoken == "$(printf '%s\n' "${nsis_languages[@]}" | sort)" ]] ||
    fail "the installer speaks ${spoken//$'\n'/ }, this test's rows ${nsis_languages[*]}"
# The locale a language's user runs Windows in; English stands for every language the program
# does not speak, so its user here speaks Dutch.
locale_of() {
    echo "${locales[$1]}.UTF-8"
}
# An NSIS text in a language, as its language file has it for this program.
nsis_text() {
    awk -v key="# ^$2" '{ sub(/\r$/, "") } found { sub(/\$\(\^Name\)/, "Brelvane"); print; exit }
        $0 == key { found = 1 }' "/usr/share/nsis/Contrib/Language files/${nsis_languages[$1]}.nlf"
}
# A metadata text in a language, as the installer takes it from the translations; a status of 1
# and no text when there is none.
metadata_text() {
    local text
    if ! text=$(python3 - "$1" "$2" "$here/../../translations" "$here/../../scripts" <<'PYTHON'
import pathlib, sys
language, english, folder, scripts = sys.argv[1:]
sys.path.insert(0, scripts)
import ts_texts
if language == "en":
    print(english)
else:
    print(ts_texts.read(pathlib.Path(folder, f"brelvane_{language}.ts"), "Metadata").translated[english])
PYTHON
    ) || [[ -z $text ]]; then
        echo "no '$2' in $1 among the translations" >&2
        return 1
    fi
    echo "$text"
}
# Whether a shortcut holds a text (its description), as Windows stores it: UTF-16.
shortcut_says() {
    python3 -c 'import sys; sys.exit(sys.argv[2].encode("utf-16-le") not in open(sys.argv[1], "rb").read())' "$1" "$2"
}
description='Pick numbers for lottery games, work out the odds and copy the games'
# The Start-menu entries of an installation made in a language.
check_start_menu() {
    local described uninstall
    [[ -f "$menu_dir/Brelvane.lnk" ]] || fail "no Start-menu shortcut: $(ls "$menu_dir")"
    described=$(metadata_text "$1" "$description") || fail "no description in $1"
    shortcut_says "$menu_dir/Brelvane.lnk" "$described" ||
        fail "the shortcut's description is not in $1"
    uninstall=$(metadata_text "$1" 'Uninstall Brelvane') || fail "no uninstall entry in $1"
    [[ -f "$menu_dir/$uninstall.lnk" ]] || fail "no '$uninstall' in the Start menu: $(ls "$menu_dir")"
    [[ $(find "$menu_dir" -name '*.lnk' | wc -l) -eq 2 ]] ||
        fail "the Start menu holds more than the two entries: $(ls "$menu_dir")"
}
check_start_menu en
wine reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
    fail "the uninstaller is not listed in Add/Remove Programs"
echo "ok: installed silently, with its shortcut and its Add/Remove Programs entry"

# The console companion: what cmd and PowerShell run for "brelvane".
console='C:\Program Files\Brelvane\brelvane.com'
odds=$(wine "$console" --odds 6 49 | tr -d '\r') || fail "--odds 6 49 failed"
[[ $odds == "13983816 to one" ]] || fail "--odds 6 49 printed '$odds'"
games=$(wine "$console" --draw --games 3 --picks 6 --total 49 | tr -d '\r') ||
    fail "--draw failed"
[[ $(grep -cE '^Game  [1-3]:   ( [0-9]{1,2},){5} [0-9]{1,2}$' <<<"$games") -eq 3 ]] ||
    fail "--draw printed '$games'"
status=0
wine "$console" --odds 6 >/dev/null 2>"$x11_tmp/refusal" || status=$?
[[ $status -ne 0 ]] || fail "a refused command line exited with 0"
grep -q '^brelvane: ' "$x11_tmp/refusal" || fail "a refusal said: $(cat "$x11_tmp/refusal")"
echo "ok: the console mode answered, and a refusal set the exit status ($status)"

# In German, as wine hands the language on: Brelvane's own words, and Qt's from the
# translations that qt.conf points it to.
help=$(LC_ALL=de_DE.UTF-8 wine "$console" --help | tr -d '\r') || fail "--help in German failed"
grep -q '^Optionen:' <<<"$help" || fail "Qt's words are not German in: $help"
grep -q 'Tipps ziehen' <<<"$help" || fail "Brelvane's words are not German in: $help"
# Through a console (wine's, on a terminal here) the characters arrive whole, whatever the
# console's code page.
shown=$(LC_ALL=de_DE.UTF-8 script -qec "wine '$console' --help" /dev/null) ||
    fail "--help in a console failed"
grep -q 'Wählt Zahlen für Lottotipps' <<<"$shown" || fail "the console showed: $shown"
echo "ok: the console mode spoke German, in a console too"

# Every language whole: through a pipe in its Windows code page, as the characters a console
# shows. (A character that code page lacks would arrive as "?".)
english=$(wine "$console" --help | tr -d '\r')
for language in "${!nsis_languages[@]}"; do
    [[ $language != en ]] || continue
    locale=$(locale_of "$language")
    piped=$(LC_ALL=$locale wine "$console" --help | iconv -f "CP${code_pages[$language]}" -t UTF-8 |
        tr -d '\r') ||
        fail "--help through a pipe in $language failed"
    # The console's own control sequences (the cursor hidden and shown) are not text.
    shown=$(LC_ALL=$locale script -qec "wine '$console' --help" /dev/null |
        tr -d '\r' | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g') || fail "--help in a console in $language failed"
    [[ $piped != "$english" ]] || fail "--help is English in $language"
    [[ $piped == "$shown" ]] ||
        fail "--help in $language differs between a pipe and a console: $(diff <(echo "$piped") <(echo "$shown"))"
done
echo "ok: the console mode's words arrived whole in every language, through a pipe and a console"

# The installer and the uninstaller open in the language of Windows' display: their captions.
# (NSIS's Italian ends the uninstaller's with a blank.)
wait_caption() {
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1 ?\$" | head -n1) &&
        [[ -n $window ]]
}
for language in "${!nsis_languages[@]}"; do
    locale=$(locale_of "$language")
    LC_ALL=$locale wine "$installer" >/dev/null 2>&1 &
    wait_caption "$(nsis_text "$language" SetupCaption)" ||
        fail "the installer did not open in $language: $(wmctrl -l)"
    wineserver -k
    wineserver --wait
    LC_ALL=$locale wine 'C:\Program Files\Brelvane\uninstall.exe' >/dev/null 2>&1 &
    wait_caption "$(nsis_text "$language" UninstallCaption)" ||
        fail "the uninstaller did not open in $language: $(wmctrl -l)"
    wineserver -k
    wineserver --wait
done
[[ -f "$program_dir/brelvane.exe" ]] || fail "an uninstaller that was closed removed the program"
echo "ok: the installer and the uninstaller spoke the display's language, each of six"

# Installed again over itself in German: the earlier installation goes, quietly, and the Start
# menu speaks German; Add/Remove Programs keeps the program's name.
LC_ALL=de_DE.UTF-8 wine "$installer" /S || fail "the installer failed over an installation"
wineserver --wait
check_start_menu de
display_name=$(wine reg query "$uninstall_key" /v DisplayName | tr -d '\r' | awk '/DisplayName/ {print $NF}')
[[ $display_name == Brelvane ]] || fail "Add/Remove Programs lists '$display_name'"
echo "ok: installed over itself in German, with German Start-menu entries"

# The window program, started as the Start menu starts it.
wine 'C:\Program Files\Brelvane\brelvane.exe' >"$x11_tmp/brelvane.log" 2>&1 &
x11_pids+=($!)
x11_window=$(x11_wait_window Brelvane) || fail "the main window did not open"
[[ -n $x11_window ]] || fail "the main window did not open"
x11_focus_main
echo "ok: the main window opened"

# Three games of six from 49, without a favourite; Draw, then Copy. Each box is clicked
# first: wine hands the focus to the window a moment after it is activated.
type_into() {
    x11_click "$1" "${3:-$x11_window}"
    xdotool key ctrl+a && xdotool type --delay 50 "$2"
}
type_into Form1.Text1 3
type_into Form1.Text2 6
type_into Form1.Text3 49
x11_click Form1.Option4
x11_click Form1.Command1
x11_click Form1.Command3
clip=$x11_tmp/clipboard
# xclip waits for ever on an owner that does not answer; each try gets two seconds.
clipboard() { timeout 2 xclip -selection clipboard -o 2>/dev/null; }
copied() { clipboard >"$clip" && [[ -s $clip ]]; }
x11_wait_for copied || fail "nothing on the clipboard after Copy"
game=0
while IFS= read -r -d $'\r' line; do
    line=${line#$'\n'}
    game=$((game + 1))
    [[ $line =~ ^Game\ \ ${game}:\ \ \ (\ [0-9]{1,2},){5}\ [0-9]{1,2}$ ]] ||
        fail "line $game is not a game of six numbers: '$line'"
done <"$clip"
[[ $game -eq 3 ]] || fail "expected 3 games on the clipboard, read $game: $(od -c "$clip")"
echo "ok: Draw and Copy put three games on the clipboard"

# The calculator, from its menu command's access key.
x11_focus_main
xdotool key alt+p
calculator=$(x11_wait_window "Probability Calculator") || fail "the calculator did not open"
[[ -n $calculator ]] || fail "the calculator did not open"
type_into Form6.Text1 6 "$calculator"
type_into Form6.Text2 49 "$calculator"
x11_click Form6.Command1 "$calculator"
x11_click Form6.Text3 "$calculator"
xdotool key ctrl+a ctrl+c
result_is() { [[ $(clipboard) == " 13983816 to one" ]]; }
x11_wait_for result_is ||
    fail "the calculator showed '$(clipboard)'"
echo "ok: the calculator gave 13983816 to one"
wineserver -k
wineserver --wait

# Silent uninstall: the uninstaller copies itself away and runs from there, so wait for wine.
wine 'C:\Program Files\Brelvane\uninstall.exe' /S || fail "the uninstaller failed"
wineserver --wait
[[ ! -e $program_dir ]] || fail "left behind: $(find "$program_dir")"
[[ ! -e $menu_dir ]] || fail "left behind: $(find "$menu_dir")"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the Add/Remove Programs entry is left"
fi
after=$x11_tmp/after
find "$drive_c" -path "$drive_c/users" -prune -o -print | sort >"$after"
if ! diff "$before" "$after" >"$x11_tmp/left"; then
    # wine keeps its own files up to date as programs run; only ours count here.
    if grep -i 'brelvane' "$x11_tmp/left"; then
        fail "the uninstaller left files behind"
    fi
fi
echo "PASSED: installed, drew, copied, calculated, answered in the console, uninstalled"
