// The browser build's size and speed, in Debian's Chromium headless on 127.0.0.1:
// - the program and the whole site, raw and as a server sends them gzipped;
// - the time from navigation to the main window drawn, against a bare QMainWindow of the same
//   size built with the same Qt and loaded by the same page, the two alternately, each in a
//   fresh browser context (nothing cached, no service worker yet);
// - the Draw click, fifteen games of twelve numbers from eighty: the handling of the click, the
//   repaint of the frame after it, and the games in the page's accessible mirror (the elements
//   screen readers read);
// - a megabyte pasted into a box's element of the mirror, to the box holding it, against the
//   same paste into a plain text input of the same page.
// A second site given with --against takes the bare window's place: two builds compared.
// Usage: node page_bench.js SITE_DIR BARE_WINDOW_DIR [--against SITE_DIR] [--rounds N]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const { serveSite, launchChromium, mainWindowOrigin, root } = require('../../scripts/web_session.js');

const arguments_ = process.argv.slice(2);
const option = (name, fallback) => {
  const at = arguments_.indexOf(name);
  return at < 0 ? fallback : arguments_.splice(at, 2)[1];
};
const rounds = Number(option('--rounds', 10));
const against = option('--against', null);
const [site, bareWindowDir] = arguments_.map((argument) => path.resolve(argument));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;

function filesOf(folder) {
  return fs.readdirSync(folder, { recursive: true })
    .map((name) => path.join(folder, name))
    .filter((file) => fs.statSync(file).isFile());
}
function sizes(folder) {
  const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
  const program = path.join(folder, 'brelvane.wasm');
  const files = filesOf(folder);
  return {
    program: fs.statSync(program).size,
    programGzipped: gzipped(program),
    site: files.reduce((sum, file) => sum + fs.statSync(file).size, 0),
    siteGzipped: files.reduce((sum, file) => sum + gzipped(file), 0),
  };
}

// The site with the bare window in the program's place, in a folder of its own.
function bareSite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'brelvane-bare-site-'));
  fs.cpSync(site, folder, { recursive: true });
  for (const extension of ['js', 'wasm']) {
    fs.copyFileSync(path.join(bareWindowDir, `bare_window.${extension}`),
      path.join(folder, `brelvane.${extension}`));
  }
  return folder;
}

// Milliseconds from navigation to the window drawn, in a fresh context.
async function startTime(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
    return await page.evaluate(() => performance.getEntriesByName('brelvane-window-shown')[0].startTime);
  } finally {
    await context.close();
  }
}

// The Draw click, clicks times: the pointer's press and release dispatched on the canvas, where
// Qt handles them before they return; then Qt repaints the rows and, in the next animation
// frame, draws the window into the canvas with WebGL. The time to that frame's last draw call
// includes the wait for the frame, as a user's click does.
async function drawClicks(browser, url, clicks) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.evaluateOnNewDocument(() => {
    globalThis.benchDraws = [];
    for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
      for (const call of ['drawArrays', 'drawElements']) {
        const original = context.prototype[call];
        context.prototype[call] = function timedDraw(...parameters) {
          const result = original.apply(this, parameters);
          globalThis.benchDraws.push(performance.now());
          return result;
        };
      }
    }
  });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
  const main = await mainWindowOrigin(page);
  const positions = new Map(fs.readFileSync(path.join(root, 'scripts/design-positions.txt'), 'utf8')
    .split('\n').filter((line) => line.startsWith('Form1\t'))
    .map((line) => line.split('\t')).map(([, name, ...box]) => [name, box.map(Number)]));
  const centre = (name) => {
    const [left, top, width, height] = positions.get(name);
    return { x: main.x + left + width / 2, y: main.y + top + height / 2 };
  };
  for (const [box, text] of [['Text1', '15'], ['Text2', '12'], ['Text3', '80']]) {
    const { x, y } = centre(box);
    await page.mouse.click(x, y);
    // Typed once the box has the focus, as a person types after the click.
    await page.waitForFunction((pointX, pointY) => {
      const focused = document.activeElement.getBoundingClientRect();
      return pointX >= focused.left && pointX < focused.right
        && pointY >= focused.top && pointY < focused.bottom;
    }, {}, x, y);
    await page.keyboard.type(text);
  }
  await page.mouse.click(centre('Option4').x, centre('Option4').y);
  const draw = centre('Command1');
  const timings = await page.evaluate(async (x, y, count) => {
    const canvas = document.getElementById('screen');
    const pointer = (type, buttons) => new PointerEvent(type, {
      clientX: x, clientY: y, button: 0, buttons, pointerId: 1, pointerType: 'mouse', isPrimary: true,
      bubbles: true, cancelable: true,
    });
    const settle = () => new Promise((resolve) => setTimeout(resolve, 60));
    const lastRow = document.querySelector('#windows input[aria-label="Result row 15"]');
    // The games in the mirror: its last row's element holds other games than before the click.
    const mirrored = (before, since) => new Promise((resolve) => {
      const look = () => (lastRow.value !== before ? resolve(performance.now() - since)
        : setTimeout(look, 0));
      look();
    });
    const results = [];
    for (let i = 0; i < count; ++i) {
      await settle();
      globalThis.benchDraws = [];
      const before = lastRow.value;
      const pressed = performance.now();
      canvas.dispatchEvent(pointer('pointerdown', 1));
      canvas.dispatchEvent(pointer('pointerup', 0));
      const handled = performance.now();
      const inMirror = await mirrored(before, pressed);
      await settle();
      // The first frame's draw calls follow one another closely; a later frame's stand apart.
      const draws = globalThis.benchDraws;
      let last = 0;
      while (last + 1 < draws.length && draws[last + 1] - draws[last] < 4) {
        last += 1;
      }
      if (draws.length > 0) {
        results.push({ handling: handled - pressed, drawn: draws[last] - pressed, inMirror });
      }
    }
    return results;
  }, draw.x, draw.y, clicks);
  await page.close();
  if (timings.length < clicks) {
    throw new Error(`${clicks - timings.length} of ${clicks} clicks drew nothing`);
  }
  return timings;
}

// A megabyte pasted into the Number of Games box's element, as a keyboard's paste inserts it:
// the browser's insertion, the mirror's reading of the change and the box's own, each done before
// the insertion returns; against the same into a plain text input of the page's, alternately.
async function megabytePaste(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
  const rounds = 10;
  const times = await page.evaluate(async (count) => {
    const box = document.querySelector('#windows input[aria-label="Number of Games"]');
    const plain = document.createElement('input');
    plain.type = 'text';
    document.body.append(plain);
    const megabyte = '7'.repeat(1 << 20);
    const paste = (input) => {
      input.focus();
      input.select();
      const started = performance.now();
      document.execCommand('insertText', false, megabyte);
      return performance.now() - started;
    };
    const next = () => new Promise((resolve) => setTimeout(resolve, 50));
    const box_ = [];
    const plain_ = [];
    for (let i = 0; i < count; ++i) {
      box_.push(paste(box));
      await next();
      plain_.push(paste(plain));
      await next();
    }
    if (box.value.length !== megabyte.length) {
      throw new Error(`the box's element holds ${box.value.length} characters`);
    }
    return { box: box_, plain: plain_ };
  }, rounds);
  await page.close();
  return { rounds, box: median(times.box), plain: median(times.plain) };
}

async function main() {
  const ours = sizes(site);
  console.log(`brelvane.wasm: ${megabytes(ours.program)}, ${megabytes(ours.programGzipped)} gzipped`);
  console.log(`the whole site: ${megabytes(ours.site)}, ${megabytes(ours.siteGzipped)} gzipped`);

  const other = against ? path.resolve(against) : bareSite();
  const otherName = against ? 'the other site' : 'the bare window';
  if (against) {
    const theirs = sizes(other);
    console.log(`the other site's brelvane.wasm: ${megabytes(theirs.program)}, `
      + `${megabytes(theirs.programGzipped)} gzipped`);
  }
  const [ourServer, otherServer] = await Promise.all([serveSite(site), serveSite(other)]);
  const browser = await launchChromium();
  try {
    const ourTimes = [];
    const otherTimes = [];
    await startTime(browser, ourServer.url); // the browser's own first start, untimed
    for (let round = 0; round < rounds; ++round) {
      ourTimes.push(await startTime(browser, ourServer.url));
      otherTimes.push(await startTime(browser, otherServer.url));
    }
    const ourStart = median(ourTimes);
    const otherStart = median(otherTimes);
    console.log(`start to the window drawn, median of ${rounds}: ${ourStart.toFixed(0)} ms, `
      + `${otherName} ${otherStart.toFixed(0)} ms: ${(ourStart / otherStart).toFixed(2)} times`);

    const clicks = 200;
    for (const [name, url] of against ? [['this site', ourServer.url], ['the other site', otherServer.url]]
      : [['this site', ourServer.url]]) {
      const timings = await drawClicks(browser, url, clicks);
      const handling = median(timings.map((timing) => timing.handling));
      const drawn = median(timings.map((timing) => timing.drawn));
      const inMirror = median(timings.map((timing) => timing.inMirror));
      const slowest = Math.max(...timings.map((timing) => timing.inMirror));
      console.log(`Draw click, 15 games of 12 from 80, median of ${clicks} (${name}): `
        + `${handling.toFixed(2)} ms to the games in the rows, ${drawn.toFixed(2)} ms to the `
        + `window drawn, ${inMirror.toFixed(2)} ms to the games in the accessible mirror `
        + `(slowest ${slowest.toFixed(2)} ms)`);
    }
    const paste = await megabytePaste(browser, ourServer.url);
    console.log(`a megabyte pasted into a box, median of ${paste.rounds}: `
      + `${paste.box.toFixed(1)} ms to the program's box, ${paste.plain.toFixed(1)} ms into a plain `
      + `text input: ${(paste.box / paste.plain).toFixed(2)} times`);
  } finally {
    await browser.close();
    ourServer.stop();
    otherServer.stop();
    if (!against) {
      fs.rmSync(other, { recursive: true, force: true });
    }
  }
}

main().catch((error) => {
  console.error(`FAILED: ${error.stack ?? error}`);
  process.exit(1);
});
