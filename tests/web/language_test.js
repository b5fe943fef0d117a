// The page's choice of language for a browser's list (web/language.js), case by case, from the
// one table of cases the program's rule passes too (translations/language_cases.tsv), over the
// table of languages; and, given the site, the table the build wrote for the page is that table.
// Usage: node language_test.js [SITE_DIR]
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const { chooseLanguage } = require('../../web/language.js');
const { languageRows, root } = require('../../scripts/web_session.js');

const languages = languageRows().map(({ code, 'chosen-for': chosenFor, direction }) => ({
  code, chosenFor: chosenFor.split(' '), direction,
}));
const cases = fs.readFileSync(path.join(root, 'translations/language_cases.tsv'), 'utf8')
  .split('\n').filter((line) => line && !line.startsWith('#')).map((line) => line.split('\t'));
assert.ok(cases.length > 0);
for (const [name, list, expected] of cases) {
  assert.equal(chooseLanguage(list === '-' ? [] : list.split(' '), languages), expected, name);
}
console.log(`${cases.length} choices of language: passed`);

const site = process.argv[2];
if (site) {
  const context = {};
  vm.runInNewContext(`${fs.readFileSync(path.join(site, 'languages.js'), 'utf8')}
    this.written = brelvaneLanguages;`, context);
  assert.deepEqual(JSON.parse(JSON.stringify(context.written)), languages);
  console.log('the page\'s table of languages is translations/languages.tsv: passed');
}
