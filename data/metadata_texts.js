// The texts a desktop shows about the program before it runs: its menu entry, its page in a
// software centre, its Windows Start-menu entries. lupdate reads them into
// translations/brelvane_*.ts; scripts/metadata_texts.py writes each, in every language, where
// the English one stands in the desktop entry and the AppStream metadata, and as the installer's
// string its "nsis" field names. Nothing runs this script: it is kept to the plain form lupdate's
// parser takes.
function brelvaneMetadataTexts(qsTranslate) {
  return [
    //: The kind of program a desktop's menu shows under its name.
    qsTranslate('Metadata', 'Lottery Number Picker'),
    //: The menu entry's tooltip, and the Windows Start-menu shortcut's description.
    //~ nsis ShortcutDescription
    qsTranslate('Metadata', 'Pick numbers for lottery games, work out the odds and copy the games'),
    //: Words a desktop's search finds the program by, each followed by a semicolon.
    qsTranslate('Metadata', 'lottery;lotto;numbers;odds;powerball;'),
    //: A software centre's one-line summary.
    qsTranslate('Metadata', 'Pick numbers for lottery games'),
    qsTranslate('Metadata', 'Brelvane fills up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80. Draw every ball at most once, or take the last ball from a fresh batch as in bonus and Powerball games, and give a favourite number a greater chance of appearing.'),
    qsTranslate('Metadata', 'List each game in the order drawn or from lowest to highest'),
    qsTranslate('Metadata', 'Copy the games to the clipboard, one line per game'),
    qsTranslate('Metadata', 'Work out the odds of any k winning numbers from n'),
    qsTranslate('Metadata', 'See a lucky number of the day'),
    //: A software centre's caption under the picture of the main window.
    qsTranslate('Metadata', 'The main window after a draw of five games'),
    //: What a software centre says of this version.
    qsTranslate('Metadata', 'The first release.'),
    //: The Windows Start-menu shortcut that removes the program.
    //~ nsis UninstallShortcut
    qsTranslate('Metadata', 'Uninstall Brelvane'),
  ];
}
