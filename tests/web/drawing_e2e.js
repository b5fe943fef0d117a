// The page's windows as the site draws them, with the faces it carries cut to the characters the
// program shows and with its Qt built without what the program never uses, against its
// reference: the same program with the whole faces and the whole Qt the page was first built
// with. In Debian's Chromium, in every language: the main window, its options chosen, each of its
// menus, each window it opens, the calculator's odds, a text box's own menu, and the result rows
// holding what a box keeps of the keyboards of Europe and Turkey, pixel for pixel. A glyph a cut
// face lost, or anything Qt now draws otherwise, shows as a difference (the two drawings are left
// in a folder named in the failure). The page is asked for less motion, so that no cursor blinks
// between the two.
// Usage: node drawing_e2e.js SITE_DIR REFERENCE_SITE_DIR
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serveSite, launchChromium, framesLater, languageRows } = require('../../scripts/web_session.js');

const [site, referenceSite] = process.argv.slice(2).map((folder) => path.resolve(folder));

// Typed into the result rows, a row's width at a time.
const typed = ['äöüÄÖÜß éèêëàâçîïôûùÿœæ ñ¿¡ áíóúãõ', 'ąćęłńśźżĄĆĘŁŃŚŹŻ čďěňřšťůž ğışİĞŞ',
  '€£¥ – — “”„‘’‚ «» … ©®°±µ¶·¼½¾×÷', 'ÀÁÂÃÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕØÙÚÛÝÞþ ĀāĂăĒēĪīŌōŪū'];

// English, and every language of the table, as a browser names it.
const languages = ['en-US', ...languageRows().map((row) => row.code.replace('_', '-'))];

const mirrored = (page, selector) => page.waitForFunction(
  (wanted) => document.querySelector(`#windows ${wanted}`), {}, selector);
const gone = (page, selector) => page.waitForFunction(
  (wanted) => !document.querySelector(`#windows ${wanted}`), {}, selector);
const activate = (page, design) => page.$eval(`#windows [data-design="${design}"]`,
  (element) => element.click());

// The page as it stands once its drawing has settled: the same picture twice running, a frame
// apart.
async function settledPicture(page) {
  let last = await page.screenshot();
  for (;;) {
    await framesLater(page);
    const picture = await page.screenshot();
    if (picture.equals(last)) {
      return picture;
    }
    last = picture;
  }
}

// Every sight the walk shows, by name, in one language.
async function walk(url, language) {
  const browser = await launchChromium({ language });
  const pictures = new Map();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
    await mirrored(page, '[data-design="Form1"]');
    const show = async (name) => pictures.set(name, await settledPicture(page));
    // By the button that closes it, or else by its title bar's close box.
    const closeWindow = async (window, button) => {
      await page.$eval(`#windows [data-design="${window}"]`, (element, design) => {
        const closing = design ? element.querySelector(`[data-design="${design}"]`)
          : [...element.children].find((child) => child.matches('button:not([data-design])'));
        closing.click();
      }, button);
      await gone(page, '[role="dialog"]');
    };
    await show('the main window');
    await activate(page, 'Option2');
    await activate(page, 'Option3');
    await page.waitForFunction(() => document.querySelector('#windows [data-design="Text19"]')
      .disabled === false);
    await show('the main window with its options chosen');

    for (const menu of ['F', 'linu', 'help']) {
      await activate(page, menu);
      await mirrored(page, '[role="menu"]');
      await show(`the menu ${menu}`);
      await page.keyboard.press('Escape');
      await gone(page, '[role="menu"]');
    }
    for (const [menu, item, window, button] of [['F', 'luk', 'Form2', 'Command1'],
      [null, 'prob', 'Form6', null], ['help', 'qwelp', 'Form8', 'Command1'],
      ['help', 'abuot', 'Form3', 'Command2'], ['help', 'dis', 'Form5', 'Command1']]) {
      if (menu) {
        await activate(page, menu);
        await mirrored(page, `[data-design="${item}"]`);
      }
      await activate(page, item);
      await mirrored(page, `[data-design="${window}"]`);
      await show(`the window ${window}`);
      if (window === 'Form6') {
        await activate(page, 'Command1');
        await page.waitForFunction(() => document.querySelector(
          '#windows [data-design="Form6"] [data-design="Text3"]').value !== '');
        await show('the calculator\'s odds');
      }
      await closeWindow(window, button);
    }

    // A box's own menu, with Qt's words for its commands: open once the drawing has changed.
    const box = await page.$eval('#windows [data-design="Form1"] [data-design="Text1"]',
      (element) => JSON.parse(JSON.stringify(element.getBoundingClientRect())));
    const without = await settledPicture(page);
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2, { button: 'right' });
    let menu = await settledPicture(page);
    for (let tries = 0; menu.equals(without); ++tries) {
      assert.ok(tries < 100, 'a right click on a box opens its menu');
      menu = await settledPicture(page);
    }
    pictures.set('a box\'s menu', menu);
    await page.keyboard.press('Escape');

    // The first result rows, Text4 on (the rows are one control of the design, numbered on).
    for (const [i, text] of typed.entries()) {
      const row = await page.$(`#windows [data-design="Form1"] [data-design="Text${4 + i}"]`);
      await row.focus();
      await page.keyboard.type(text);
      await page.waitForFunction((element, wanted) => element.value === wanted, {}, row, text);
    }
    await show('the rows holding what a box keeps');
  } finally {
    await browser.close();
  }
  return pictures;
}

async function main() {
  const [ours, reference] = await Promise.all([serveSite(site), serveSite(referenceSite)]);
  const differences = [];
  let compared = 0;
  try {
    for (const language of languages) {
      const drawn = await walk(ours.url, language);
      const expected = await walk(reference.url, language);
      assert.deepEqual([...drawn.keys()], [...expected.keys()]);
      for (const [name, picture] of drawn) {
        compared += 1;
        if (!picture.equals(expected.get(name))) {
          const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'brelvane-drawing-'));
          fs.writeFileSync(path.join(folder, 'site.png'), picture);
          fs.writeFileSync(path.join(folder, 'reference.png'), expected.get(name));
          differences.push(`${language}, ${name}: drawn otherwise (${folder})`);
        }
      }
    }
  } finally {
    ours.stop();
    reference.stop();
  }
  assert.deepEqual(differences, [], 'the site draws as its reference');
  console.log(`${compared} sights in ${languages.length} languages drawn alike: passed`);
}

main().catch((error) => {
  console.error(`FAILED: ${error.stack ?? error}`);
  process.exit(1);
});
