// End to end: the site as make web builds it, served from 127.0.0.1 and run in Debian's Chromium
// headless. Clicks the main window by the design's positions, draws six games of six from 49,
// copies them and reads the system clipboard back through the page; works the calculator, the
// lucky number and the Help windows; checks what the page's live region tells screen readers;
// then the same in a German, a Japanese and a Hebrew browser, on a phone-sized touch screen, offline, in browsers without
// WebAssembly or WebGL, and served without compression. The program comes with Brotli, and the
// service worker keeps it as the browser read it.
// Usage: node site_e2e.js SITE_DIR
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {
  serveSite, launchChromium, framesLater, titleBars, clientOrigin, mainWindowOrigin, root,
  languageRows,
} = require('../../scripts/web_session.js');
const { translation } = require('./ts_texts.js');

const site = path.resolve(process.argv[2] ?? '');

// Where the controls the test clicks stand in their windows' client areas: the table the
// desktop tests click by (scripts/design-positions.txt).
const positions = new Map(fs.readFileSync(path.join(root, 'scripts/design-positions.txt'), 'utf8')
  .split('\n').filter((line) => line && !line.startsWith('#'))
  .map((line) => line.split('\t'))
  .map(([form, name, ...box]) => [`${form}.${name}`, box.map(Number)]));
function centreOf(control, origin) {
  const [left, top, width, height] = positions.get(control);
  return { x: origin.x + left + width / 2, y: origin.y + top + height / 2 };
}

// What the test watches on every page: the tones the bell plays, policy violations, errors, and
// every address the page asks for.
async function watch(page, origin) {
  const trouble = [];
  page.on('pageerror', (error) => trouble.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      trouble.push(`console error: ${message.text()}`);
    }
  });
  page.on('request', (request) => {
    if (!request.url().startsWith(origin) && !request.url().startsWith('data:')) {
      trouble.push(`asked another origin: ${request.url()}`);
    }
  });
  await page.evaluateOnNewDocument(() => {
    globalThis.testTones = 0;
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function countedStart(...when) {
      globalThis.testTones += 1;
      return start.apply(this, when);
    };
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`policy violation: ${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  return trouble;
}

async function openSite(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
}

const announcement = (page) => page.$eval('#announcement', (region) => region.textContent);
// The live region after a command: emptied at once, then the new text.
async function nextAnnouncement(page, command) {
  await page.$eval('#announcement', (region) => {
    region.textContent = '';
  });
  await command();
  await page.waitForFunction(() => document.getElementById('announcement').textContent !== '');
  return announcement(page);
}
const tones = (page) => page.evaluate(() => globalThis.testTones);
const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

async function click(page, point) {
  await page.mouse.click(point.x, point.y);
  await framesLater(page);
}
// The control drawn at a point has the keyboard: its element in the page's mirror of the windows
// has the focus.
async function focusedAt(page, point) {
  await page.waitForFunction(({ x, y }) => {
    const box = document.activeElement.getBoundingClientRect();
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
  }, {}, point);
}
async function typeInto(page, point, text) {
  await click(page, point);
  await focusedAt(page, point);
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.type(text);
}
async function pressWithAlt(page, key) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
}
// A secondary window has opened once a title bar other than the main window's shows; it has
// closed once the main window's is the only one again. Each look at the screen is a frame after
// the last.
const isMainTitle = (title, main) => title.top === main.top && title.left === main.left;
async function waitForDialog(page, mainTitle) {
  for (let tries = 0; tries < 200; ++tries) {
    const other = (await titleBars(page)).find((title) => !isMainTitle(title, mainTitle));
    if (other) {
      return clientOrigin(other);
    }
    await framesLater(page);
  }
  throw new Error('no window opened');
}
async function waitForMainWindowAlone(page, mainTitle) {
  for (let tries = 0; tries < 200; ++tries) {
    const titles = await titleBars(page);
    if (titles.length === 1 && isMainTitle(titles[0], mainTitle)) {
      return;
    }
    await framesLater(page);
  }
  throw new Error('the window did not close');
}
// A menu has opened: its element is in the mirror.
const menuOpened = (page) => page.waitForFunction(() => document.querySelector('#windows [role="menu"]'));
const closeBox = (title) => ({ x: title.right - 9, y: (title.top + title.bottom) / 2 });

// Fills the main window's boxes, chooses No for the favourite and draws; gives the games told.
async function drawGames(page, main, games, picks, total, placed = centreOf) {
  await typeInto(page, placed('Form1.Text1', main), games);
  await typeInto(page, placed('Form1.Text2', main), picks);
  await typeInto(page, placed('Form1.Text3', main), total);
  await click(page, placed('Form1.Option4', main));
  return nextAnnouncement(page, () => click(page, placed('Form1.Command1', main)));
}

// Each line of the clipboard's text: "Game  1:   " and six different numbers from 1 to 49, each
// with its own leading blank, and a carriage return alone after every line.
function checkGames(text, count) {
  assert.match(text, /^[^\n]*\r$/s, 'every line ends with a carriage return, and none with a line feed');
  const lines = text.split('\r').slice(0, -1);
  assert.equal(lines.length, count);
  lines.forEach((line, i) => {
    const game = line.match(new RegExp(`^Game  ${i + 1}:   ((?: \\d{1,2},){5} \\d{1,2})$`));
    assert.ok(game, `line ${i + 1} is a game of six numbers: ${JSON.stringify(line)}`);
    const numbers = game[1].split(',').map(Number);
    assert.equal(new Set(numbers).size, 6, `line ${i + 1} repeats no number`);
    assert.ok(numbers.every((number) => number >= 1 && number <= 49), `line ${i + 1} is in 1 to 49`);
  });
}

async function desktopInEnglish(browser, url) {
  const page = await browser.newPage();
  const trouble = await watch(page, url);
  await page.setViewport({ width: 1024, height: 768 });
  const program = page.waitForResponse((response) => response.url().endsWith('/brelvane.wasm'));
  await openSite(page, url);
  // The program comes compressed, with Brotli, which Chromium asks for from 127.0.0.1.
  assert.equal((await program).headers()['content-encoding'], 'br');
  await browser.defaultBrowserContext().overridePermissions(url,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);

  assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  assert.equal(await page.title(), 'Brelvane: lottery number picker');
  // English, the design's own, fetches no language's files.
  assert.deepEqual(await page.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => entry.name).filter((name) => name.includes('/languages/'))), []);
  // Screen readers read the windows from the page's mirror of them, not the canvas.
  assert.equal(await page.$eval('#screen', (screen) => screen.getAttribute('aria-hidden')), 'true');
  const main = await mainWindowOrigin(page);

  // Draw beeps, and tells the six games it drew.
  const told = await drawGames(page, main, '6', '6', '49');
  assert.equal(await tones(page), 1, 'Draw sounds the bell once');
  assert.match(told, /^(Game \d: (\d{1,2}, ){5}\d{1,2}\. ?){6}$/, `told: ${told}`);

  // Copy puts the games on the system clipboard, in the program's format.
  await click(page, centreOf('Form1.Command3', main));
  await page.waitForFunction(() => navigator.clipboard.readText().then((text) => text !== ''));
  const copied = await clipboard(page);
  checkGames(copied, 6);
  assert.ok(told.startsWith(`Game 1: ${copied.split('\r')[0].split(':')[1].trim()}.`),
    'the games told are the games copied');

  // The calculator: its window is told as it opens, and 6 from 49 gives " 13983816 to one".
  const calculatorTold = await nextAnnouncement(page, () => pressWithAlt(page, 'KeyP'));
  assert.match(calculatorTold, /^Probability Calculator\. The probability of selecting/);
  const calculator = await waitForDialog(page, main.title);
  await typeInto(page, centreOf('Form6.Text1', calculator), '6');
  await typeInto(page, centreOf('Form6.Text2', calculator), '49');
  const before = await tones(page);
  assert.equal(await nextAnnouncement(page, () => click(page, centreOf('Form6.Command1', calculator))),
    '13983816 to one');
  assert.equal(await tones(page), before + 1, 'Calculate sounds the bell');
  await typeInto(page, centreOf('Form6.Text3', calculator), '');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyC');
  await page.keyboard.up('Control');
  await page.waitForFunction(() => navigator.clipboard.readText().then((text) => text.includes('to one')));
  assert.equal(await clipboard(page), ' 13983816 to one');
  // The main window takes no click while the calculator is open: two frames after the click,
  // when Clear would have sounded the bell, it has not.
  await click(page, centreOf('Form1.Command2', main));
  assert.equal(await tones(page), before + 1, 'Clear, under the open calculator, did nothing');
  await click(page, closeBox(calculator.title));
  await waitForMainWindowAlone(page, main.title);

  // The lucky number of the day, told as its window opens; its OK closes it.
  await pressWithAlt(page, 'KeyF');
  await menuOpened(page);
  const lucky = await nextAnnouncement(page, () => page.keyboard.press('KeyL'));
  const number = Number(lucky.match(/^Today's Lucky No\. Your Lucky Number for the day is (\d+)\.$/)?.[1]);
  assert.ok(number >= 1 && number <= 36, `told: ${lucky}`);
  const luckyWindow = await waitForDialog(page, main.title);
  await click(page, centreOf('Form2.Command1', luckyWindow));
  await waitForMainWindowAlone(page, main.title);

  // Quick Help, About and the Disclaimer open by their keys, are told, and close by their buttons.
  for (const [key, form, button, start] of [
    ['F1', 'Form8', 'Command1', /^Quick Help\. Making a Selection Simply answer/],
    ['F2', 'Form3', 'Command2', /^About\. Brelvane/],
    ['F5', 'Form5', 'Command1', /^Disclaimer\./],
  ]) {
    assert.match(await nextAnnouncement(page, () => page.keyboard.press(key)), start);
    const window = await waitForDialog(page, main.title);
    await click(page, centreOf(`${form}.${button}`, window));
    await waitForMainWindowAlone(page, main.title);
  }

  // Clear empties the boxes: a copy then leaves the clipboard empty, and a Draw is refused.
  const beforeClear = await tones(page);
  await click(page, centreOf('Form1.Command2', main));
  assert.equal(await tones(page), beforeClear + 1, 'Clear sounds the bell');
  await click(page, centreOf('Form1.Command3', main));
  await page.waitForFunction(() => navigator.clipboard.readText().then((text) => text === ''));
  assert.equal(await nextAnnouncement(page, () => click(page, centreOf('Form1.Command1', main))),
    'No games were drawn.');
  assert.equal(await tones(page), beforeClear + 2, 'a refused Draw sounds the bell too');

  // Nothing typed is kept: the page stores nothing but its own files.
  const stored = await page.evaluate(async () => ({
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).length,
    cookies: document.cookie,
  }));
  assert.deepEqual(stored, { local: 0, session: 0, databases: 0, cookies: '' });

  // Installable: the manifest reads without error, and the browser would put the page on a home
  // screen once the service worker runs.
  await page.evaluate(() => navigator.serviceWorker.ready);
  const devtools = await page.createCDPSession();
  const manifest = await devtools.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  assert.equal(JSON.parse(manifest.data).name, 'Brelvane');
  assert.deepEqual((await devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);

  // Offline: once the service worker keeps the site, a reload opens the program again.
  await page.waitForFunction(async () => {
    const names = await caches.keys();
    return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 10;
  });
  // It keeps the files as the browser read them, not their compressed copies as files.
  const kept = await page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    const files = (await cache.keys()).map((request) => new URL(request.url).pathname);
    const program = await (await cache.match('brelvane.wasm')).arrayBuffer();
    return { files, program: [...new Uint8Array(program.slice(0, 4))], size: program.byteLength };
  });
  assert.deepEqual(kept.files.filter((file) => /\.(br|gz)$/.test(file)), []);
  assert.deepEqual(kept.program, [0, 0x61, 0x73, 0x6d], 'the cached program is WebAssembly');
  assert.equal(kept.size, fs.statSync(path.join(site, 'brelvane.wasm')).size);
  await page.setOfflineMode(true);
  await page.reload();
  await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
  const offline = await mainWindowOrigin(page);
  assert.match(await drawGames(page, offline, '2', '6', '49'), /^Game 1: .* Game 2: /);

  // Exit ends the program, and the page offers to start it again.
  await pressWithAlt(page, 'KeyF');
  await menuOpened(page);
  await page.keyboard.press('KeyX');
  await page.waitForFunction(() => document.body.dataset.state === 'ended');
  assert.equal(await page.$eval('#ended-text', (text) => text.textContent), 'Brelvane has ended.');
  await page.click('#start-again');
  await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
  await page.setOfflineMode(false);

  assert.deepEqual(trouble, []);
  await page.close();
}

// A desktop browser in another language of the table: the page and the windows speak it, the page
// fetched that language's files and no other's, and a Draw is told in it. Right to left (Hebrew),
// the page runs so, the main window is the design mirrored, clicked where the mirror puts each
// control, and the result rows' games still read left to right.
async function desktopIn(language, url) {
  const tag = language.replace('_', '-');
  const { direction } = languageRows().find((row) => row.code === language);
  const browser = await launchChromium({ language: tag });
  try {
    const page = await browser.newPage();
    const trouble = await watch(page, url);
    await page.setViewport({ width: 1024, height: 768 });
    await openSite(page, url);
    assert.equal(await page.evaluate(() => document.documentElement.lang), tag);
    assert.equal(await page.evaluate(() => document.documentElement.dir), direction);
    assert.equal(await page.title(),
      translation(language, 'WebPage', 'Brelvane: lottery number picker'));
    const fetched = (await page.evaluate(() => performance.getEntriesByType('resource')
      .map((entry) => decodeURIComponent(new URL(entry.name).pathname))))
      .filter((file) => file.includes('/languages/'));
    assert.ok(fetched.some((file) => file.endsWith(`/brelvane_${language}.qm`)),
      `${language}'s translations fetched: ${fetched}`);
    assert.deepEqual(fetched.filter((file) => !file.startsWith(`/languages/${language}/`)), [],
      `only ${language}'s own files fetched`);

    const main = await mainWindowOrigin(page);
    const [client] = [positions.get('Form1.client')];
    const placed = direction === 'rtl'
      ? (control, origin) => {
        const centre = centreOf(control, origin);
        return { ...centre, x: 2 * origin.x + client[2] - centre.x };
      }
      : centreOf;
    const element = (design) => page.$eval(`#windows [data-design="${design}"]`,
      (found) => ({ ...found.getBoundingClientRect().toJSON(), dir: found.dir }));
    const [games, asked, row] = await Promise.all(['Text1', 'Label1', 'Text4'].map(element));
    assert.equal(games.right < asked.left, direction === 'rtl', 'the games box beside its label');
    assert.equal(row.dir, 'ltr', 'a result row reads left to right');

    const told = await drawGames(page, main, '1', '6', '49', placed);
    const game = translation(language, 'brelvane::MainWindow', 'Game %1: %2.').replace('%1', '1');
    const [before, after] = game.split('%2');
    assert.ok(told.startsWith(before) && told.endsWith(after), `told in ${language}: ${told}`);
    assert.match(told.slice(before.length, told.length - after.length),
      /^\d{1,2}(, \d{1,2}){5}$/, `the game's numbers in order: ${told}`);
    assert.deepEqual(trouble, []);
  } finally {
    await browser.close();
  }
}

// A phone: 390 CSS pixels wide at three device pixels each, held by touch. The page scales the
// whole window to the width, draws it sharp, scrolls nowhere, and a tap types into a box through
// the on-screen keyboard's field.
async function phone(browser, url) {
  const page = await browser.newPage();
  const trouble = await watch(page, url);
  await page.setUserAgent('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 '
    + '(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36');
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await openSite(page, url);
  const layout = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    return {
      scale: visualViewport.scale,
      // To the pixel: the canvas's size is the product cut to a whole number.
      sharp: Math.abs(screen.width - screen.clientWidth * devicePixelRatio * visualViewport.scale) < 1,
      scrolls: document.scrollingElement.scrollWidth > innerWidth + 1
        || document.scrollingElement.scrollHeight > innerHeight + 1,
      pageWidth: innerWidth,
    };
  });
  assert.ok(layout.scale < 0.9, `the page is scaled to the phone's width (${layout.scale})`);
  assert.ok(layout.sharp, 'the canvas has a pixel for every device pixel');
  assert.equal(layout.scrolls, false, 'nothing scrolls');
  const main = await mainWindowOrigin(page);
  assert.ok(main.title.left >= 0 && main.title.right <= layout.pageWidth, 'the whole window is seen');

  const tap = async (control, text = '') => {
    const point = centreOf(control, main);
    await page.touchscreen.tap(point.x, point.y);
    await framesLater(page);
    if (text) {
      // The tap gives the box's input the focus there and then, as a phone's keyboard needs.
      assert.equal(await page.evaluate(() => document.activeElement.tagName), 'INPUT',
        'a tap on a box opens the on-screen keyboard');
      await focusedAt(page, point);
      // One character at a time, as an on-screen keyboard gives them.
      for (const character of text) {
        await page.keyboard.sendCharacter(character);
      }
    }
  };
  await tap('Form1.Text1', '3');
  await tap('Form1.Text2', '6');
  await tap('Form1.Text3', '49');
  await tap('Form1.Option4');
  const told = await nextAnnouncement(page, () => tap('Form1.Command1'));
  assert.match(told, /^Game 1: (\d{1,2}, ){5}\d{1,2}\. Game 2: .* Game 3: [^.]*\.$/, `told: ${told}`);
  assert.deepEqual(trouble, []);
  await page.close();

  // A phone with one device pixel to a CSS pixel would draw the scaled window with less than
  // one to each of Qt's: it shows the page unscaled and scrolls sideways to the rest.
  const coarse = await browser.newPage();
  await coarse.setViewport({ width: 390, height: 844, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  await openSite(coarse, url);
  assert.deepEqual(await coarse.evaluate(() => ({
    scale: visualViewport.scale,
    scrollsSideways: document.body.scrollWidth > document.body.clientWidth,
  })), { scale: 1, scrollsSideways: true });
  await coarse.close();
}

// Where the browser has no WebAssembly or no WebGL, the page says so in plain words.
async function withoutWhatItNeeds(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    for (const [take, problem] of [
      [() => delete globalThis.WebAssembly, /it needs WebAssembly/],
      [() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function withoutWebGL(kind, ...options) {
          return kind.startsWith('webgl') ? null : getContext.call(this, kind, ...options);
        };
      }, /it needs WebGL/],
    ]) {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(take);
      await page.goto(url);
      await page.waitForFunction(() => document.body.dataset.state === 'failed');
      assert.match(await page.$eval('#problem', (text) => text.textContent), problem);
      await page.close();
    }
  } finally {
    await context.close();
  }
}

// A host that serves no compression: the same page, every file as it is.
async function uncompressed(browser) {
  const server = await serveSite(site, { identity: true });
  const page = await browser.newPage();
  try {
    const trouble = await watch(page, server.url);
    await page.setViewport({ width: 1024, height: 768 });
    const program = page.waitForResponse((response) => response.url().endsWith('/brelvane.wasm'));
    await openSite(page, server.url);
    assert.equal((await program).headers()['content-encoding'], undefined);
    const main = await mainWindowOrigin(page);
    assert.match(await drawGames(page, main, '1', '6', '49'), /^Game 1: /);
    assert.deepEqual(trouble, []);
  } finally {
    await page.close();
    server.stop();
  }
}

async function main() {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no site in ${site}`);
  const server = await serveSite(site);
  let browser;
  try {
    browser = await launchChromium();
    await desktopInEnglish(browser, server.url);
    console.log('desktop, in English: passed');
    await withoutWhatItNeeds(browser, server.url);
    console.log('without WebAssembly or WebGL: passed');
    await phone(browser, server.url);
    console.log('phone: passed');
    for (const language of ['de', 'ja', 'he']) {
      await desktopIn(language, server.url);
      console.log(`desktop, in ${language}: passed`);
    }
    await uncompressed(browser);
    console.log('served uncompressed: passed');
  } finally {
    await browser?.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(`FAILED: ${error.stack ?? error}`);
  process.exit(1);
});
