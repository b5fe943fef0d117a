// End to end in the browsers beside Chromium: Firefox ESR, driven by puppeteer-core over WebDriver
// BiDi, and WebKitGTK's MiniBrowser (Safari's engine, the only one an iPhone has) through
// WebKitWebDriver and selenium-webdriver, each on the session's X display. As a person with a
// mouse and a keyboard uses the page: the main window drawn, the boxes clicked and typed into,
// No and Draw clicked, the games told in the live region and shown in the rows, and Copy, read
// back from the X clipboard, which is the one the desktop's other programs paste from.
// Usage: node engines_e2e.js SITE_DIR (run by engines_e2e.sh)
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serveSite } = require('../../scripts/web_session.js');
const { withFirefox, withWebKit } = require('./engines.js');

const site = path.resolve(process.argv[2] ?? '');

// The colour of a pixel of a screenshot, as ImageMagick reads it: [red, green, blue].
function pixel(png, x, y) {
  const file = path.join(os.tmpdir(), `brelvane-screenshot-${process.pid}.png`);
  fs.writeFileSync(file, png);
  try {
    const text = execFileSync('convert', [file, '-crop', `1x1+${x}+${y}`, '-depth', '8', 'txt:-'],
      { encoding: 'utf8' });
    const hex = text.match(/#([0-9A-F]{6})/i)[1];
    return [0, 2, 4].map((at) => parseInt(hex.slice(at, at + 2), 16));
  } finally {
    fs.rmSync(file, { force: true });
  }
}

// The X clipboard's text once a program has put one there.
async function clipboardText(waitAFrame) {
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline) {
    try {
      const text = execFileSync('xclip', ['-selection', 'clipboard', '-o'], { encoding: 'utf8' });
      if (text) {
        return text;
      }
    } catch {
      // Nothing there yet.
    }
    await waitAFrame();
  }
  throw new Error('nothing came on the X clipboard');
}

// The centre of a mirrored control's element: where the control is drawn.
const centreOf = (label) => `(() => {
  const element = [...document.querySelectorAll('#windows input, #windows button')]
    .find((found) => found.getAttribute('aria-label') === ${JSON.stringify(label)}
      || found.textContent === ${JSON.stringify(label)});
  const box = element.getBoundingClientRect();
  return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)];
})()`;
// Where the main window's title bar is drawn: above its client area.
const titleBarPoint = `(() => {
  const box = document.querySelector('#windows [role="region"]').getBoundingClientRect();
  return [Math.round(box.left + 30), Math.round(box.top - 11)];
})()`;
const running = `document.body.dataset.state === 'running'
  && document.activeElement?.getAttribute('aria-label') === 'Number of Games'`;

// The same steps in each browser, through what it is driven by.
async function useThePage(engine, browser) {
  await browser.waitFor(running);
  const [titleX, titleY] = await browser.evaluate(titleBarPoint);
  const title = pixel(await browser.screenshot(), titleX, titleY);
  assert.ok([0, 0, 128].every((value, i) => Math.abs(title[i] - value) <= 2),
    `${engine}: the main window's title bar is drawn, navy, where ${title} is`);

  for (const [box, text] of [['Number of Games', '6'], ['Pick how many Numbers', '6'],
    ['From a total of how many Numbers', '49']]) {
    await browser.click(...await browser.evaluate(centreOf(box)));
    await browser.waitFor(`document.activeElement?.getAttribute('aria-label') === ${JSON.stringify(box)}`);
    await browser.type(text);
    await browser.waitFor(`document.activeElement.value === ${JSON.stringify(text)}`);
  }
  await browser.click(...await browser.evaluate(centreOf('No')));
  await browser.evaluate(`document.getElementById('announcement').textContent = ''`);
  await browser.click(...await browser.evaluate(centreOf('Draw')));
  await browser.waitFor(`document.getElementById('announcement').textContent !== ''`);
  const told = await browser.evaluate(`document.getElementById('announcement').textContent`);
  const rows = await browser.evaluate(`[...document.querySelectorAll('#windows input')]
    .filter((box) => /^Result row/.test(box.getAttribute('aria-label'))).map((box) => box.value)`);
  assert.match(told, /^(Game \d: (\d{1,2}, ){5}\d{1,2}\. ?){6}$/, `${engine}: told ${told}`);
  assert.equal(told, rows.slice(0, 6).map((row, i) => `Game ${i + 1}: ${row.trim()}.`).join(' '));

  // The clipboard as other programs paste it: the program's text byte for byte, each line ended
  // by a carriage return alone, in Firefox ESR 153 as in WebKitGTK: neither turns the returns
  // the page writes through navigator.clipboard into line feeds.
  // Emptied first; xclip stays to serve the empty text until the page takes the clipboard.
  execFileSync('xclip', ['-selection', 'clipboard', '-i', '/dev/null'], { stdio: 'ignore' });
  await browser.click(...await browser.evaluate(centreOf('Copy to Clipboard')));
  const copied = await clipboardText(() => browser.evaluate(
    'new Promise((resolve) => requestAnimationFrame(() => resolve(true)))'));
  assert.deepEqual(copied, rows.slice(0, 6).map((row, i) => `Game  ${i + 1}:   ${row}\r`).join(''),
    `${engine}: the clipboard holds ${JSON.stringify(copied)}`);
}

async function inFirefox(url) {
  await withFirefox(async (browser) => {
    const page = await browser.newPage();
    const trouble = [];
    page.on('pageerror', (error) => trouble.push(error.message));
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(url);
    await useThePage('Firefox', {
      evaluate: (script) => page.evaluate(script),
      waitFor: (condition) => page.waitForFunction(condition, { timeout: 60000 }),
      click: (x, y) => page.mouse.click(x, y),
      type: (text) => page.keyboard.type(text),
      screenshot: () => page.screenshot(),
    });
    assert.deepEqual(trouble, []);
  });
}

async function inWebKit(url) {
  await withWebKit(async (driver) => {
    await driver.manage().window().setRect({ width: 1024, height: 768 });
    await driver.get(url);
    await useThePage('WebKitGTK', {
      evaluate: (script) => driver.executeScript(`return ${script}`),
      waitFor: (condition) => driver.wait(() => driver.executeScript(`return ${condition}`), 60000),
      click: (x, y) => driver.actions().move({ x, y, origin: 'viewport' }).click().perform(),
      type: (text) => driver.actions().sendKeys(text).perform(),
      screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
    });
  });
}

async function main() {
  assert.ok(fs.existsSync(path.join(site, 'index.html')), `no site in ${site}`);
  const server = await serveSite(site);
  try {
    await inFirefox(server.url);
    console.log('Firefox: passed');
    await inWebKit(server.url);
    console.log('WebKitGTK: passed');
  } finally {
    server.stop();
  }
}

main().catch((error) => {
  console.error(`FAILED: ${error.stack ?? error}`);
  process.exit(1);
});
