// What a first visit downloads in each language, English and every language of the table, with
// Brotli as the site serves it: the page, the program and the language's own files (its
// translations and the faces its script needs, which the page fetches only for it), against a
// first visit to the same page with a bare Qt window in the program's place, built with the Qt
// the page was first built with. A user of any one language downloads at most 1.1 times that
// bare window's bytes. Beside it, for the record, the same against a bare window of the Qt the
// site is built with, cut to what the program uses.
// Usage: node language_bytes_test.js SITE_DIR BARE_WINDOW_DIR THIS_QTS_BARE_WINDOW_DIR
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { languageRows, visitBytes, bareSite } = require('../../scripts/web_session.js');

const [site, bareWindowDir, thisQtsWindowDir] =
  process.argv.slice(2).map((folder) => path.resolve(folder));
const bare = bareSite(site, bareWindowDir);
const thisQtsBare = bareSite(site, thisQtsWindowDir);
try {
  const bareBytes = visitBytes(bare).brotli;
  const thisQtsBytes = visitBytes(thisQtsBare).brotli;
  const kibibytes = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;
  console.log(`the bare window: ${kibibytes(bareBytes)}; of this Qt: ${kibibytes(thisQtsBytes)}`);
  for (const language of ['en', ...languageRows().map((row) => row.code)]) {
    const bytes = visitBytes(site, language).brotli;
    const ratio = bytes / bareBytes;
    console.log(`${language}: ${kibibytes(bytes)}, ${ratio.toFixed(3)} times the bare window's,`
      + ` ${(bytes / thisQtsBytes).toFixed(3)} times this Qt's`);
    assert.ok(ratio <= 1.1, `${language} downloads ${ratio.toFixed(3)} times the bare window's bytes`);
  }
} finally {
  fs.rmSync(bare, { recursive: true, force: true });
  fs.rmSync(thisQtsBare, { recursive: true, force: true });
}
