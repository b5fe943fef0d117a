// The page's choice of language for a browser's list (web/language.js), case by case: the same
// choices the program makes from a desktop's list.
// Usage: node language_test.js
'use strict';

const assert = require('node:assert/strict');
const { chooseLanguage } = require('../../web/language.js');

const spoken = ['de', 'es', 'fr', 'it', 'pt_BR'];
const cases = [
  ['a language spoken, whatever its country', ['de-AT'], 'de'],
  ['the first spoken one of the list', ['ja', 'fr-CA', 'de'], 'fr'],
  ['English first, before a spoken language', ['en-GB', 'de'], 'en'],
  ['English where none is spoken', ['ja', 'zh-Hant-TW'], 'en'],
  ['an empty list', [], 'en'],
  ['Portuguese alone, Brazil\'s', ['pt'], 'pt_BR'],
  ['Brazil\'s Portuguese', ['pt-BR'], 'pt_BR'],
  ['Portugal\'s Portuguese, not spoken', ['pt-PT', 'es'], 'es'],
  ['a country written with an underscore', ['pt_BR'], 'pt_BR'],
  ['letters in any case', ['IT-it'], 'it'],
  ['a script between language and country', ['pt-Latn-BR'], 'pt_BR'],
];
for (const [name, browserLanguages, expected] of cases) {
  assert.equal(chooseLanguage(browserLanguages, spoken), expected, name);
}
console.log(`${cases.length} choices of language: passed`);
