// End to end, as a screen reader user and a phone's keyboard meet the page: the site as make web
// builds it, served from 127.0.0.1 and run in Debian's Chromium headless, read through Chromium's
// own accessibility tree. A whole session by accessible names alone (through the tree's nodes and
// their elements, never a position on the screen); each element over its control as drawn, at
// two page scales; axe-core on every window; the numbers a phone's keyboard types, every way it
// sends them; and bad input through the page's boxes.
// Usage: node accessibility_e2e.js SITE_DIR
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { serveSite, launchChromium, mainWindowOrigin, titleBars, clientOrigin, root } =
  require('../../scripts/web_session.js');
const { chromiumTree, descendants, the, has, treeWhere, act, boxOf } = require('./page_tree.js');

const site = path.resolve(process.argv[2] ?? '');
const Phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const PhoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 '
  + '(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36';

async function openSite(browser, url, { phone = false } = {}) {
  const page = await browser.newPage();
  const trouble = [];
  page.on('pageerror', (error) => trouble.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      trouble.push(`console error: ${message.text()}`);
    }
  });
  if (phone) {
    await page.setUserAgent(PhoneAgent);
    await page.setViewport(Phone);
  } else {
    await page.setViewport({ width: 1024, height: 768 });
  }
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
  await treeWhere(page, (tree) => has(tree, 'textbox', 'Number of Games'), 'the main window');
  return { page, trouble };
}

const told = (page) => page.$eval('#announcement', (region) => region.textContent);
async function nextTold(page, command) {
  await page.$eval('#announcement', (region) => {
    region.textContent = '';
  });
  await command();
  await page.waitForFunction(() => document.getElementById('announcement').textContent !== '');
  return told(page);
}

// What a screen reader user types into a box: its text replaced, through the focused element.
async function typeInto(page, name, text) {
  const box = the(await chromiumTree(page), 'textbox', name);
  await act(page, box, 'focus');
  await page.waitForFunction((label) => document.activeElement.getAttribute('aria-label') === label,
    {}, name);
  await act(page, box, 'select');
  await page.keyboard.type(text);
  await treeWhere(page, (tree) => the(tree, 'textbox', name).value === text,
    `"${text}" in ${name}`);
}

async function press(page, role, name) {
  await act(page, the(await chromiumTree(page), role, name), 'click');
}

// The dialog a menu's command opens: told as it opens, the focus in it, its texts read there.
async function openFromMenu(page, menu, item, title) {
  if (menu) {
    await press(page, 'menuitem', menu);
    await treeWhere(page, (tree) => has(tree, 'menu', menu), `the ${menu} menu`);
  }
  const opening = await nextTold(page, () => press(page, 'menuitem', item));
  assert.ok(opening.startsWith(title), `told as it opens: ${opening}`);
  const dialog = await treeWhere(page, (tree) => has(tree, 'dialog', title)
    && the(tree, 'dialog', title), `the dialog ${title}`);
  await page.waitForFunction((name) => document.activeElement
    .closest('[role="dialog"]')?.getAttribute('aria-label') === name, {}, title);
  return dialog;
}

async function closeDialog(page, title, button) {
  const dialog = the(await chromiumTree(page), 'dialog', title);
  await act(page, the(dialog, 'button', button), 'click');
  await treeWhere(page, (tree) => !has(tree, 'dialog', title), `${title} closed`);
  // The focus is given back to the main window.
  await page.waitForFunction(() => document.activeElement.closest('[role="region"]') !== null);
}

const texts = (node) => [...descendants(node)].filter((child) => child.role === 'text')
  .map((child) => child.name);

async function sessionByNames(browser, url) {
  const { page, trouble } = await openSite(browser, url);
  await browser.defaultBrowserContext().overridePermissions(url,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);

  // Six games of six from 49, the favourite declined, drawn.
  await typeInto(page, 'Number of Games', '6');
  await typeInto(page, 'Pick how many Numbers', '6');
  await typeInto(page, 'From a total of how many Numbers', '49');
  await press(page, 'radio', 'No');
  await treeWhere(page, (tree) => the(tree, 'radio', 'No').states.checked === 'true', 'No checked');
  const games = await nextTold(page, () => press(page, 'button', 'Draw'));
  const tree = await treeWhere(page, (found) => the(found, 'textbox', 'Result row 6').value
    && found, 'the games in the rows');
  const rows = Array.from({ length: 15 }, (_, i) => the(tree, 'textbox', `Result row ${i + 1}`).value);
  assert.ok(rows.slice(0, 6).every((row) => /^( \d{1,2},){5} \d{1,2}$/.test(row)), rows.join('|'));
  assert.deepEqual(rows.slice(6), Array(9).fill(''));
  // What is told is what the rows show.
  assert.equal(games, rows.slice(0, 6).map((row, i) => `Game ${i + 1}: ${row.trim()}.`).join(' '));

  // Copy puts the rows on the clipboard, a line each.
  await press(page, 'button', 'Copy to Clipboard');
  await page.waitForFunction(() => navigator.clipboard.readText().then((text) => text !== ''));
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  assert.deepEqual(copied.split('\r').slice(0, -1),
    rows.slice(0, 6).map((row, i) => `Game  ${i + 1}:   ${row}`));

  // Every secondary window from the menus: a dialog, its texts readable, closed by its button.
  const lucky = await openFromMenu(page, 'File', "Today's Lucky No.", "Today's Lucky No.");
  assert.match(texts(lucky).join(' '), /^Your Lucky Number for the day is (\d{1,2})\. \1$/);
  await closeDialog(page, "Today's Lucky No.", 'OK');
  const help = await openFromMenu(page, 'Help', 'Quick Help', 'Quick Help');
  assert.ok(texts(help).includes('Making a Selection'), texts(help).join('|'));
  await closeDialog(page, 'Quick Help', 'Close Quick Help');
  const about = await openFromMenu(page, 'Help', 'About', 'About');
  assert.ok(texts(about).includes('Brelvane'));
  await closeDialog(page, 'About', 'OK');
  const disclaimer = await openFromMenu(page, 'Help', 'Disclaimer', 'Disclaimer');
  assert.ok(texts(disclaimer).some((text) => text.length > 100), texts(disclaimer).join('|'));
  await closeDialog(page, 'Disclaimer', 'OK');

  // The odds of 6 from 49, read in the result box and told; the calculator closed by its close box.
  await openFromMenu(page, null, 'Probability Calculator', 'Probability Calculator');
  await typeInto(page, 'Winning numbers', '6');
  await typeInto(page, 'Total of possible numbers', '49');
  assert.equal(await nextTold(page, () => press(page, 'button', 'Calculate')), '13983816 to one');
  assert.equal(the(await chromiumTree(page), 'textbox', 'Odds').value, ' 13983816 to one');
  await closeDialog(page, 'Probability Calculator', 'Close');

  // The listing order, a pair of radio menu items.
  await press(page, 'menuitem', 'List Numbers');
  await treeWhere(page, (found) => has(found, 'menu', 'List Numbers'), 'the List Numbers menu');
  assert.equal(the(await chromiumTree(page), 'menuitemradio', 'In Order Drawn').states.checked, 'true');
  await press(page, 'menuitemradio', 'From lowest to highest');
  await treeWhere(page, (found) => !has(found, 'menu', 'List Numbers'), 'the menu closed');
  await press(page, 'menuitem', 'List Numbers');
  await treeWhere(page, (found) => the(found, 'menuitemradio', 'From lowest to highest')
    .states.checked === 'true', 'From lowest to highest checked');
  await page.keyboard.press('Escape');
  await treeWhere(page, (found) => !has(found, 'menu', 'List Numbers'), 'the menu closed by Escape');

  // The canvas is no editable area of its own: the page's tree is the windows' alone.
  const whole = await chromiumTree(page);
  assert.ok(![...descendants(whole)].some((node) => node.states.editable === 'richtext'),
    'nothing is told as an editable rich-text area');
  assert.deepEqual(trouble, []);
  await page.close();
}

// Where the controls stand in their windows' client areas, by the design's positions, and the
// names screen readers find them by.
const positions = new Map(fs.readFileSync(path.join(root, 'scripts/design-positions.txt'), 'utf8')
  .split('\n').filter((line) => line && !line.startsWith('#'))
  .map((line) => line.split('\t'))
  .map(([form, name, ...box]) => [`${form}.${name}`, box.map(Number)]));
const Spoken = [
  ['Form1.Text1', 'textbox', 'Number of Games'],
  ['Form1.Text2', 'textbox', 'Pick how many Numbers'],
  ['Form1.Text3', 'textbox', 'From a total of how many Numbers'],
  ['Form1.Option1', 'radio', 'Normal (each ball drawn only once)'],
  ['Form1.Option2', 'radio', 'Bonus / Powerball (last ball from new batch)'],
  ['Form1.Option3', 'radio', 'Yes'],
  ['Form1.Option4', 'radio', 'No'],
  ['Form1.Text19', 'textbox', 'Favourite Number'],
  ['Form1.Text4', 'textbox', 'Result row 1'],
  ['Form1.Command1', 'button', 'Draw'],
  ['Form1.Command2', 'button', 'Clear'],
  ['Form1.Command3', 'button', 'Copy to Clipboard'],
  ['Form6.Text1', 'textbox', 'Winning numbers'],
  ['Form6.Text2', 'textbox', 'Total of possible numbers'],
  ['Form6.Command1', 'button', 'Calculate'],
];

// Each element stands over its control as drawn, to within two pixels: on a desktop at one CSS
// pixel to a pixel, and on a phone, where the page is scaled to the screen. The mouse and a
// finger find the drawn control there, not the element, and nothing of the mirror is seen: the
// page looks the same to the pixel without it.
async function boxesOverTheDrawnControls(browser, url) {
  for (const phone of [false, true]) {
    const { page } = await openSite(browser, url, { phone });
    const check = async (form, origin) => {
      const tree = await chromiumTree(page);
      for (const [control, role, name] of Spoken.filter(([named]) => named.startsWith(form))) {
        const [left, top, width, height] = positions.get(control);
        const drawn = [origin.x + left, origin.y + top, width, height];
        const box = await boxOf(page, the(tree, role, name));
        assert.ok(box.every((value, i) => Math.abs(value - drawn[i]) <= 2),
          `${phone ? 'phone' : 'desktop'}: ${name} stands at ${box} over ${drawn}`);
        assert.equal(await page.evaluate((x, y) => document.elementFromPoint(x, y).id,
          drawn[0] + width / 2, drawn[1] + height / 2), 'screen', `${name}: the canvas takes the mouse`);
      }
    };
    // A button has the focus, where no cursor blinks between the two pictures.
    await act(page, the(await chromiumTree(page), 'button', 'Clear'), 'focus');
    await treeWhere(page, (tree) => the(tree, 'button', 'Clear').states.focused, 'Clear focused');
    const withMirror = await page.screenshot();
    await page.$eval('#windows', (windows) => {
      windows.style.display = 'none';
    });
    const without = await page.screenshot();
    await page.$eval('#windows', (windows) => {
      windows.style.display = '';
    });
    assert.ok(withMirror.equals(without), `${phone ? 'phone' : 'desktop'}: the mirror is seen`);
    await check('Form1', await mainWindowOrigin(page));
    // The calculator opens over the main window, which no reader reaches meanwhile.
    await press(page, 'menuitem', 'Probability Calculator');
    await treeWhere(page, (tree) => has(tree, 'dialog', 'Probability Calculator'), 'the calculator');
    const [, calculatorTitle] = await titleBars(page);
    await check('Form6', clientOrigin(calculatorTitle));
    await page.close();
  }
}

const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
async function axeFindings(page, what) {
  await page.addScriptTag({ content: axeSource });
  const results = await page.evaluate(() => globalThis.axe.run(document));
  return results.violations.filter((violation) => ['serious', 'critical'].includes(violation.impact))
    .map((violation) => `${what}: ${violation.id}: ${violation.nodes.map((node) => node.html).join(', ')}`);
}

// axe-core finds nothing serious on the main window, on it with a menu open, and on each
// secondary window.
async function axeOnEveryWindow(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  // axe comes in as a script of the test's, which the page's policy would refuse.
  await page.setBypassCSP(true);
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
  await treeWhere(page, (tree) => has(tree, 'textbox', 'Number of Games'), 'the main window');
  const findings = await axeFindings(page, 'the main window');
  await press(page, 'menuitem', 'File');
  await treeWhere(page, (tree) => has(tree, 'menu', 'File'), 'the File menu');
  findings.push(...await axeFindings(page, 'the File menu'));
  await page.keyboard.press('Escape');
  await treeWhere(page, (tree) => !has(tree, 'menu', 'File'), 'the File menu closed');
  for (const [menu, item, title, button] of [
    ['File', "Today's Lucky No.", "Today's Lucky No.", 'OK'],
    [null, 'Probability Calculator', 'Probability Calculator', 'Close'],
    ['Help', 'Quick Help', 'Quick Help', 'Close Quick Help'],
    ['Help', 'About', 'About', 'OK'],
    ['Help', 'Disclaimer', 'Disclaimer', 'OK'],
  ]) {
    await openFromMenu(page, menu, item, title);
    findings.push(...await axeFindings(page, title));
    await closeDialog(page, title, button);
  }
  assert.deepEqual(findings, []);
  await context.close();
}

// On a phone, each box's element asks for the numeric keyboard, and a number reaches its box
// exactly as typed, whichever way the keyboard sends it. A Draw then uses those numbers: twelve
// games (where "12" composed and doubled would give fifteen), of three numbers each (a "33"
// clamped would give twelve), from fifteen (a "5" kept alone would leave no number above five),
// with the favourite 11 pasted.
async function phoneKeyboards(browser, url) {
  const { page, trouble } = await openSite(browser, url, { phone: true });
  await page.browserContext().overridePermissions(url,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const main = await mainWindowOrigin(page);
  const devtools = await page.createCDPSession();
  const tapOn = async (control) => {
    const [left, top, width, height] = positions.get(control);
    await page.touchscreen.tap(main.x + left + width / 2, main.y + top + height / 2);
  };
  const tapBox = async (control, name) => {
    await tapOn(control);
    await page.waitForFunction((label) => document.activeElement.getAttribute('aria-label') === label,
      {}, name);
    assert.equal(await page.evaluate(() => document.activeElement.inputMode), 'numeric',
      `${name} asks for the numeric keyboard`);
  };
  // An Android keyboard names each key it sends while it composes "Unidentified", code 229.
  const unidentifiedKey = () => devtools.send('Input.dispatchKeyEvent',
    { type: 'keyDown', key: 'Unidentified', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 });

  await tapBox('Form1.Text1', 'Number of Games');
  for (const composing of ['1', '12']) {
    await unidentifiedKey();
    await devtools.send('Input.imeSetComposition',
      { text: composing, selectionStart: composing.length, selectionEnd: composing.length });
  }
  await devtools.send('Input.insertText', { text: '12' });
  await tapBox('Form1.Text2', 'Pick how many Numbers');
  await page.keyboard.sendCharacter('3');
  await tapBox('Form1.Text3', 'From a total of how many Numbers');
  await unidentifiedKey();
  await devtools.send('Input.insertText', { text: '15' });
  await tapOn('Form1.Option3');
  await tapBox('Form1.Text19', 'Favourite Number');
  await page.evaluate(() => navigator.clipboard.writeText('11'));
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');

  const typed = await treeWhere(page, (tree) => the(tree, 'textbox', 'Favourite Number').value === '11'
    && tree, 'the pasted favourite');
  assert.deepEqual(['Number of Games', 'Pick how many Numbers', 'From a total of how many Numbers']
    .map((name) => the(typed, 'textbox', name).value), ['12', '3', '15']);
  await tapOn('Form1.Command1');
  const drawn = await treeWhere(page, (tree) => the(tree, 'textbox', 'Result row 1').value && tree,
    'the games');
  const rows = Array.from({ length: 15 }, (_, i) => the(drawn, 'textbox', `Result row ${i + 1}`).value);
  assert.equal(rows.filter((row) => row !== '').length, 12, rows.join('|'));
  const numbers = rows.filter((row) => row).map((row) => row.split(',').map(Number));
  assert.ok(numbers.every((game) => game.length === 3 && game.every((n) => n >= 1 && n <= 15)),
    rows.join('|'));
  assert.ok(numbers.flat().some((n) => n > 5), rows.join('|'));
  assert.deepEqual(trouble, []);
  await page.close();
}

// What the desktop box gives bad input, the page's box gives too: a megabyte pasted is kept and
// the page goes on at once; letters and a value past the range are kept as typed and read as the
// Draw reads them; markup stays text; an element a script removes comes back with its text.
async function badInput(browser, url) {
  const { page, trouble } = await openSite(browser, url);
  await page.browserContext().overridePermissions(url,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await typeInto(page, 'Number of Games', '20');
  await typeInto(page, 'Pick how many Numbers', '3x');
  await typeInto(page, 'From a total of how many Numbers', '9');
  await press(page, 'radio', 'No');
  await treeWhere(page, (tree) => the(tree, 'radio', 'No').states.checked === 'true', 'No checked');
  await nextTold(page, () => press(page, 'button', 'Draw'));
  let tree = await chromiumTree(page);
  assert.ok(the(tree, 'textbox', 'Result row 15').value, 'twenty games are clamped to fifteen');
  assert.equal(the(tree, 'textbox', 'Number of Games').value, '20', 'the box keeps what was typed');

  const markup = '<img src=x onerror="globalThis.injected=1">';
  await typeInto(page, 'Favourite Number', markup);
  assert.equal(await page.evaluate(() => document.querySelectorAll('#windows img').length), 0);
  assert.equal(await page.evaluate(() => globalThis.injected), undefined);

  // A megabyte pasted after "3" of the number of games: the box keeps it, the page goes on, and
  // a Draw reads the 3 that leads it.
  await typeInto(page, 'Number of Games', '3');
  const megabyte = ' and then'.padEnd(1 << 20, ' more');
  await page.evaluate((text) => navigator.clipboard.writeText(text), megabyte);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Control');
  await page.waitForFunction((length) => document.activeElement.value.length === length, {},
    megabyte.length + 1);
  assert.match(await nextTold(page, () => press(page, 'button', 'Draw')),
    /^Game 1: [^.]*\. Game 2: [^.]*\. Game 3: [^.]*\.$/);

  // An element removed by another script comes back, holding the box's text.
  await page.evaluate(() => document.querySelector('input[aria-label="Pick how many Numbers"]').remove());
  await page.waitForFunction(() => document.querySelector('input[aria-label="Pick how many Numbers"]')
    ?.value === '3x');
  tree = await chromiumTree(page);
  assert.equal(the(tree, 'textbox', 'Pick how many Numbers').value, '3x');
  assert.deepEqual(trouble, []);
  await page.close();
}

async function main() {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no site in ${site}`);
  const server = await serveSite(site);
  let browser;
  try {
    browser = await launchChromium();
    for (const [what, check] of [
      ['a session by accessible names', sessionByNames],
      ['each element over its control, at two scales', boxesOverTheDrawnControls],
      ['axe-core on every window', axeOnEveryWindow],
      ['a phone\'s keyboards', phoneKeyboards],
      ['bad input', badInput],
    ]) {
      await check(browser, server.url);
      console.log(`${what}: passed`);
    }
  } finally {
    await browser?.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(`FAILED: ${error.stack ?? error}`);
  process.exit(1);
});
