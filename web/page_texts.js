// The page's texts, in English, as lupdate reads them into translations/brelvane_*.ts: kept to
// the plain script its parser takes. page.js calls this with its lookup, which gives each text in
// the user's language.
function brelvanePageTexts(qsTranslate) {
  return {
    title: qsTranslate('WebPage', 'Brelvane: lottery number picker'),
    description: qsTranslate('WebPage', 'Fill up to fifteen lottery games of 3 to 12 numbers from a pool of up to 80, see the odds of any game, and copy the games to the clipboard.'),
    loading: qsTranslate('WebPage', 'Loading Brelvane…'),
    noWebAssembly: qsTranslate('WebPage', 'Brelvane cannot run in this browser: it needs WebAssembly, which this browser lacks or has turned off.'),
    noWebGL: qsTranslate('WebPage', 'Brelvane cannot run in this browser: it needs WebGL to draw its windows, which this browser lacks or has turned off.'),
    couldNotLoad: qsTranslate('WebPage', 'Brelvane could not be loaded. Check the connection, then reload the page.'),
    ended: qsTranslate('WebPage', 'Brelvane has ended.'),
    startAgain: qsTranslate('WebPage', 'Start again'),
    //: The close box of a window's title bar, as screen readers name it.
    close: qsTranslate('WebPage', 'Close'),
  };
}
