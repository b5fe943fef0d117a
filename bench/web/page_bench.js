// The browser build's size and speed, in Debian's Chromium headless on 127.0.0.1, served as
// scripts/serve_web.py serves it, compressed:
// - the bytes of brelvane.wasm and of the files a first visit fetches, raw, gzipped and with
//   Brotli, for the site and for the same page with a bare QMainWindow of the same size in the
//   program's place: built with the same Qt, and (--baseline) with the Qt the page was first
//   built with, the fixed baseline;
// - a first visit (a fresh browser context: nothing cached, no service worker) and a return
//   visit (the service worker's copy), unthrottled and over Chromium's "Fast 4G": the time from
//   navigation to the main window drawn, the bytes fetched (with what the service worker fetches
//   as it installs) and the encoding the program came in, the sites in turn, round by round;
// - the Draw click, fifteen games of twelve numbers from eighty: the handling of the click, the
//   repaint of the frame after it, and the games in the page's accessible mirror (the elements
//   screen readers read);
// - a megabyte pasted into a box's element of the mirror, to the box holding it, against the
//   same paste into a plain text input of the same page.
// A second site given with --against takes the bare windows' place: two builds compared. With
// --uncompressed, every site is served as a host that compresses nothing serves it. With
// --language and a language's code (ja, he, zh_TW), the browser asks for that language, and the
// page fetches its files.
// Usage: node page_bench.js SITE_DIR BARE_WINDOW_DIR [--baseline BARE_WINDOW_DIR]
//        [--against SITE_DIR] [--rounds N] [--uncompressed] [--language CODE]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { PredefinedNetworkConditions } = require('puppeteer-core');
const {
  serveSite, launchChromium, mainWindowOrigin, root, encodedBytes, visitBytes, bareSite,
} = require('../../scripts/web_session.js');

const arguments_ = process.argv.slice(2);
const option = (name, fallback) => {
  const at = arguments_.indexOf(name);
  return at < 0 ? fallback : arguments_.splice(at, 2)[1];
};
const rounds = Number(option('--rounds', 5));
const against = option('--against', null);
const baseline = option('--baseline', null);
// A language of the table by its code (ja, zh_TW), or en.
const pageLanguage = option('--language', 'en');
const flag = (name) => {
  const at = arguments_.indexOf(name);
  return at >= 0 && arguments_.splice(at, 1).length === 1;
};
// As a host that compresses nothing serves the sites.
const uncompressed = flag('--uncompressed');
const [site, bareWindowDir] = arguments_.map((argument) => path.resolve(argument));

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mebibytes = (bytes) => `${(bytes / 2 ** 20).toFixed(2)} MiB`;

function sizes(folder, language) {
  const program = (suffix) => encodedBytes(folder, 'brelvane.wasm', suffix);
  return {
    program: { raw: program(''), gzip: program('.gz'), brotli: program('.br') },
    visit: visitBytes(folder, language),
  };
}
const sizeLine = (name, { raw, gzip, brotli }) =>
  `${name}: ${mebibytes(raw)} raw, ${mebibytes(gzip)} gzip, ${mebibytes(brotli)} Brotli`;

// A first visit in a fresh context, then a return visit in the same one, over the network given
// (none for unthrottled): the milliseconds from navigation to the window drawn, the bytes
// fetched, and the encoding the program came in.
async function visits(browser, url, network) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    if (network) {
      await page.emulateNetworkConditions(network);
    }
    let encoding = null;
    page.on('response', (response) => {
      if (response.url().endsWith('/brelvane.wasm')) {
        encoding = response.headers()['content-encoding'] ?? 'identity';
      }
    });
    const shown = async () => {
      await page.waitForFunction(() => document.body.dataset.state === 'running',
        { timeout: 120000 });
      return page.evaluate(() => ({
        time: performance.getEntriesByName('brelvane-window-shown')[0].startTime,
        bytes: [...performance.getEntriesByType('navigation'),
          ...performance.getEntriesByType('resource')]
          .reduce((sum, entry) => sum + entry.transferSize, 0),
      }));
    };
    await page.goto(url);
    const first = await shown();
    // The service worker has kept the files once it controls the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
      { timeout: 120000 });
    const worker = await (await context.waitForTarget((target) => target.type() === 'service_worker'))
      .worker();
    first.bytes += await worker.evaluate(() => performance.getEntriesByType('resource')
      .reduce((sum, entry) => sum + entry.transferSize, 0));
    first.encoding = encoding;
    await page.goto(url);
    const again = await shown();
    return { first, again };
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
    // Each paste once the page has drawn the frame after the last: the program has handled
    // what the last one left it by then.
    const framesLater = () => new Promise((resolve) => {
      requestAnimationFrame(() => requestAnimationFrame(resolve));
    });
    const box_ = [];
    const plain_ = [];
    for (let i = 0; i < count; ++i) {
      box_.push(paste(box));
      await framesLater();
      plain_.push(paste(plain));
      await framesLater();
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
  const ours = sizes(site, pageLanguage);
  console.log(sizeLine('brelvane.wasm', ours.program));
  console.log(sizeLine(`a first visit's files (${pageLanguage})`, ours.visit));

  const others = against ? [['the other site', path.resolve(against)]]
    : [['the bare window', bareSite(site, bareWindowDir)],
      ...(baseline ? [['the baseline bare window', bareSite(site, path.resolve(baseline))]] : [])];
  for (const [name, folder] of others) {
    const theirs = sizes(folder, against ? pageLanguage : 'en');
    console.log(sizeLine(`${name}'s wasm`, theirs.program));
    console.log(sizeLine(`${name}'s first visit's files`, theirs.visit));
  }
  const sites = [['this site', site], ...others];
  const servers = await Promise.all(sites.map(([, folder]) => serveSite(folder,
    { identity: uncompressed })));
  const browser = await launchChromium(
    { language: pageLanguage === 'en' ? 'en-US' : pageLanguage.replace('_', '-') });
  try {
    await visits(browser, servers[0].url, null); // the browser's own first start, untimed
    for (const [networkName, network] of [['unthrottled', null],
      ['Fast 4G', PredefinedNetworkConditions['Fast 4G']]]) {
      const measured = sites.map(() => []);
      for (let round = 0; round < rounds; ++round) {
        for (const [i, server] of servers.entries()) {
          measured[i].push(await visits(browser, server.url, network));
        }
      }
      for (const visit of ['first', 'again']) {
        const times = measured.map((runs) => median(runs.map((run) => run[visit].time)));
        const bytes = measured.map((runs) => median(runs.map((run) => run[visit].bytes)));
        const encodings = [...new Set(measured.flat().map((run) => run.first.encoding))];
        console.log(`${visit === 'first' ? 'first visit' : 'return visit'}, ${networkName}, `
          + `median of ${rounds}${visit === 'first' ? ` (the program sent ${encodings.join(', ')})` : ''}:`);
        sites.forEach(([name], i) => {
          // A return visit from the service worker's copy fetches nothing at all.
          const byteRatio = bytes[i] > 0 ? `, ${(bytes[0] / bytes[i]).toFixed(2)} times its bytes` : '';
          const ratio = i === 0 ? '' : `; this site ${(times[0] / times[i]).toFixed(2)} times its time`
            + byteRatio;
          const fetched = bytes[i] > 0 ? `${mebibytes(bytes[i])} fetched` : 'nothing fetched';
          console.log(`  ${name}: ${times[i].toFixed(0)} ms to the window drawn, ${fetched}${ratio}`);
        });
      }
    }

    const clicks = 200;
    for (const [name, url] of against ? [['this site', servers[0].url], ['the other site', servers[1].url]]
      : [['this site', servers[0].url]]) {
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
    const paste = await megabytePaste(browser, servers[0].url);
    console.log(`a megabyte pasted into a box, median of ${paste.rounds}: `
      + `${paste.box.toFixed(1)} ms to the program's box, ${paste.plain.toFixed(1)} ms into a plain `
      + `text input: ${(paste.box / paste.plain).toFixed(2)} times`);
  } finally {
    await browser.close();
    servers.forEach((server) => server.stop());
    if (!against) {
      others.forEach(([, folder]) => fs.rmSync(folder, { recursive: true, force: true }));
    }
  }
}

main().catch((error) => {
  console.error(`FAILED: ${error.stack ?? error}`);
  process.exit(1);
});
