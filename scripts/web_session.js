// What the browser build's tests and benchmark need, started and stopped by them: the site served
// on 127.0.0.1 by scripts/serve_web.py, Debian's Chromium headless in a profile of its own, and
// the program's windows found on the page by how they look.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const vm = require('node:vm');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..');

// Serves a site folder on a free port of 127.0.0.1, its compressed copies to a browser that takes
// them (or, with identity, every file as it is); resolves to its address and a stop().
function serveSite(site, { identity = false } = {}) {
  const server = spawn('python3', [path.join(root, 'scripts/serve_web.py'), '--port', '0',
    ...(identity ? ['--identity'] : []), site], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`serve_web.py ended early (${code})`)));
    readline.createInterface({ input: server.stdout }).once('line', (line) => {
      const url = line.match(/http:\/\/\S+/)?.[0];
      if (!url) {
        reject(new Error(`serve_web.py said: ${line}`));
        return;
      }
      server.removeAllListeners('exit');
      const stop = () => server.kill();
      // Stopped with the test, however the test ends.
      process.once('exit', stop);
      resolve({ url, stop });
    });
  });
}

// The Chromium on PATH, or the one BRELVANE_CHROMIUM names.
function chromiumPath() {
  if (process.env.BRELVANE_CHROMIUM) {
    return process.env.BRELVANE_CHROMIUM;
  }
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Headless Chromium in a fresh profile, removed when it closes, speaking the language given
// ("de-DE": headless, it takes its pages' languages from --accept-lang, a window's from --lang).
// It draws with its software WebGL, reaches no network but the site's, and runs without its
// sandbox only as root, where it would not start with it.
async function launchChromium({ language = 'en-US' } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brelvane-chromium-'));
  const args = [
    `--lang=${language}`, `--accept-lang=${language}`,
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-quic', '--no-first-run',
  ];
  if (process.getuid?.() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, userDataDir: profile, args,
    env: { ...process.env, LANGUAGE: language.replace('-', '_') },
  });
  // Chromium may still be writing its profile as it disconnects; it is gone once it has exited.
  browser.process().once('exit', () => {
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  });
  return browser;
}

// Two frames after an event, the page has drawn what the program made of it: the program's event
// loop runs between frames. What must not happen after an event is checked then, when it would
// have happened already.
const framesLater = (page) => page.evaluate(() => new Promise((resolve) => {
  requestAnimationFrame(() => requestAnimationFrame(resolve));
}));

// The rows of a table of the project's (translations/languages.tsv), each by the names the
// table's header line gives its columns ("# code\tlocale\t..."): { code: 'de', locale: ... }.
function tableRows(file) {
  const lines = fs.readFileSync(path.join(root, file), 'utf8').split('\n');
  const columns = lines.filter((line) => line.startsWith('# ') && line.includes('\t')).at(-1)
    .slice(2).split('\t');
  return lines.filter((line) => line && !line.startsWith('#'))
    .map((line) => Object.fromEntries(line.split('\t').map((value, i) => [columns[i], value])));
}
// The languages the program speaks besides English, a row of translations/languages.tsv each.
const languageRows = () => tableRows('translations/languages.tsv');

// The colours the windows are found by: the active window's title bar, and the client area's
// top edge, a white line over a dark grey one.
const Navy = [0, 0, 128];
const White = [255, 255, 255];
const DarkGrey = [128, 128, 128];
const same = (pixel, colour) => colour.every((value, i) => Math.abs(pixel[i] - value) <= 2);

// The page as its pixels: a screenshot decoded in a blank page of the same browser.
async function screenPixels(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  const decoder = await page.browser().newPage();
  try {
    const { width, height, data } = await decoder.evaluate(async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      return { width: image.width, height: image.height, data: Array.from(pixels) };
    }, `data:image/png;base64,${png}`);
    return { width, height, at: (x, y) => data.slice((y * width + x) * 4, (y * width + x) * 4 + 3) };
  } finally {
    await decoder.close();
  }
}

// The windows' title bars, in the page's CSS pixels, from the top of the page down: navy bands
// of at least 120 by 15 pixels (a selection in a box, navy too, is never so wide and tall).
async function titleBars(page) {
  const pixels = await screenPixels(page);
  const scale = await page.evaluate(() => devicePixelRatio * (visualViewport?.scale ?? 1));
  const isTitle = (x, y) => y >= 0 && y < pixels.height && same(pixels.at(x, y), Navy);
  const css = (value) => value / scale;
  const bars = [];
  for (let y = 0; y < pixels.height; ++y) {
    for (let x = 0; x < pixels.width; ++x) {
      if (!isTitle(x, y) || isTitle(x, y - 1) || (x > 0 && isTitle(x - 1, y))) {
        continue;
      }
      let right = x;
      while (right + 1 < pixels.width && isTitle(right + 1, y)) {
        ++right;
      }
      if (right - x + 1 >= 120 * scale && isTitle(x, y + Math.round(15 * scale))) {
        let bottom = y;
        while (isTitle(x, bottom + 1)) {
          ++bottom;
        }
        bars.push({ left: css(x), top: css(y), right: css(right + 1), bottom: css(bottom + 1), pixels, scale });
      }
      x = right;
    }
  }
  return bars;
}

// Where a window's client area begins, in CSS pixels, for its title bar: below the bar and the
// frame under it, or, for the main window, below its menu bar too, where its top edge lines run.
function clientOrigin(title, { belowMenuBar = false } = {}) {
  const frameBelowTitle = 4;
  const origin = { x: title.left, y: title.bottom + frameBelowTitle, title };
  if (!belowMenuBar) {
    return origin;
  }
  const { pixels, scale } = title;
  const x = Math.round((title.left + 40) * scale);
  // Scaled, the one-pixel lines blend into their neighbours: white, then dark within a few
  // device pixels.
  const reach = Math.ceil(scale) + 1;
  for (let y = Math.round(origin.y * scale); y + reach < pixels.height; ++y) {
    const darkBelow = Array.from({ length: reach }, (_, i) => pixels.at(x, y + 1 + i))
      .some((pixel) => pixel[0] < DarkGrey[0] + 30);
    if (same(pixels.at(x, y), White) && darkBelow) {
      return { ...origin, y: y / scale };
    }
  }
  throw new Error('no menu bar above the main window\'s client area');
}

// The main window's client area, once the page shows it: the first window, at the top.
async function mainWindowOrigin(page) {
  const [main] = await titleBars(page);
  if (!main) {
    throw new Error('no window on the page');
  }
  return clientOrigin(main, { belowMenuBar: true });
}

// The files a first visit to a site fetches in a language (a code of the table, or en): the
// page's own, the service worker's list of them, and the language's files that site.js lists.
function visitedFiles(folder, language = 'en') {
  const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
  const listed = JSON.parse(worker.match(/const files = (\[.*\]);/)[1].replaceAll("'", '"'));
  const site = fs.readFileSync(path.join(folder, 'site.js'), 'utf8');
  const languageFiles = vm.runInNewContext(`${site}; brelvaneLanguageFiles`);
  return ['service-worker.js', ...listed.filter((file) => file !== './'),
    ...(languageFiles[language] ?? [])];
}

// A file's bytes as the server sends it with an encoding (suffix '', '.gz' or '.br'): its
// compressed copy where it has one.
function encodedBytes(folder, file, suffix) {
  const copy = path.join(folder, file + suffix);
  return fs.statSync(fs.existsSync(copy) ? copy : path.join(folder, file)).size;
}

// The bytes a first visit fetches in a language, raw, gzipped and with Brotli.
function visitBytes(folder, language = 'en') {
  const files = visitedFiles(folder, language);
  const total = (suffix) => files.reduce((sum, file) => sum + encodedBytes(folder, file, suffix), 0);
  return { raw: total(''), gzip: total('.gz'), brotli: total('.br') };
}

// A copy of a site with a bare window (WINDOW_DIR/bare_window.js and .wasm) in the program's
// place, in a folder of its own, with its compressed copies made as the build makes them.
function bareSite(site, windowDir) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'brelvane-bare-site-'));
  fs.cpSync(site, folder, { recursive: true });
  for (const extension of ['js', 'wasm']) {
    const file = path.join(folder, `brelvane.${extension}`);
    fs.copyFileSync(path.join(windowDir, `bare_window.${extension}`), file);
    execFileSync('brotli', ['--force', '--keep', '--best', file]);
    execFileSync('gzip', ['--force', '--keep', '--best', '--no-name', file]);
  }
  return folder;
}

module.exports = {
  serveSite, launchChromium, framesLater, languageRows, titleBars, clientOrigin, mainWindowOrigin,
  root, visitedFiles, encodedBytes, visitBytes, bareSite,
};
