// The program's words in a language, read from its .ts file as the tests need them: what the page
// and the windows say in that language.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const root = path.resolve(__dirname, '../..');

function unescape(text) {
  return text.replace(/&apos;/g, "'").replace(/&quot;/g, '"').replace(/&lt;/g, '<')
    .replace(/&gt;/g, '>').replace(/&#xa0;/g, '\u00a0').replace(/&amp;/g, '&');
}

// The translation of a source text of a context; English is the source itself.
function translation(language, context, source) {
  if (language === 'en') {
    return source;
  }
  const ts = fs.readFileSync(path.join(root, `translations/brelvane_${language}.ts`), 'utf8');
  for (const block of ts.split('<context>')) {
    if (!block.includes(`<name>${context}</name>`)) {
      continue;
    }
    for (const message of block.split('<message>')) {
      const found = message.match(/<source>([^<]*)<\/source>/)?.[1];
      const translated = message.match(/<translation>([^<]*)<\/translation>/)?.[1];
      if (found !== undefined && unescape(found) === source && translated !== undefined) {
        return unescape(translated);
      }
    }
  }
  throw new Error(`${language}: no translation of ${context} "${source}"`);
}

module.exports = { translation };
