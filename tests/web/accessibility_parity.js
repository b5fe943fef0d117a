// The page's windows as screen readers read them in each browser, against the desktop program's
// as Orca reads them over AT-SPI (desktop_tree.py wrote those): the main window, each menu open,
// and each secondary window, opened by the same commands. In Chromium its own tree, in the
// language given, object by object: role, name, description, text and the states a reader tells
// (checked, disabled, read-only). In Firefox and in WebKitGTK, English, their trees over AT-SPI:
// role and name. The page adds one object of its own to every window, its title bar's close box.
// Run by accessibility_parity.sh, in a desktop session with the AT-SPI bus.
// Usage: node accessibility_parity.js SITE_DIR DESKTOP_JSON LANGUAGE
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { isDeepStrictEqual } = require('node:util');
const { serveSite, launchChromium } = require('../../scripts/web_session.js');
const { chromiumTree, the, has, treeWhere, act } = require('./page_tree.js');
const { saidAs } = require('./accessible_roles.js');
const { withFirefox, withWebKit } = require('./engines.js');
const { translation } = require('./ts_texts.js');

const [site, desktopFile, language] = process.argv.slice(2);
const desktop = JSON.parse(fs.readFileSync(desktopFile, 'utf8'));
const closeBox = translation(language, 'WebPage', 'Close');

// A tree as lines a screen reader's words can be compared by, each object indented under the one
// it lies in. Each tree is read by its own rules: its role, and what it tells of an object. With
// names alone, a line is an object's role and name.
function lines(tree, read, { namesAlone = false } = {}) {
  const out = [];
  const walk = (node, depth, parent) => {
    const object = read(node, parent);
    if (object === null) {
      return;
    }
    if (object === undefined) {
      node.children.forEach((child) => walk(child, depth, parent));
      return;
    }
    const { said, name, description, value, states } = object;
    const told = namesAlone ? [said, name] : [said, name, description, value ?? null, states];
    out.push(`${'  '.repeat(depth)}${JSON.stringify(told)}`);
    node.children.forEach((child) => walk(child, depth + 1, said));
  };
  walk(tree, 0, null);
  return out;
}

// null: not told (the page's close box, counted apart); undefined: no object of its own.
function readDesktop(node) {
  const said = saidAs('desktop', node.role);
  if (!said) {
    return undefined;
  }
  const states = [];
  if (node.states.includes('checked')) {
    states.push('checked');
  }
  if (!node.states.includes('enabled') && said !== 'separator') {
    states.push('disabled');
  }
  if (said === 'text' && !node.states.includes('editable')) {
    states.push('read-only');
  }
  return {
    said, name: node.name, description: node.description, states,
    value: said === 'text' ? node.text : undefined,
  };
}

let closeBoxes = 0;
function isCloseBox(said, name, parent) {
  return said === 'push button' && name === closeBox && (parent === 'frame' || parent === 'dialog');
}

function readChromium(node, parent) {
  const said = saidAs('chromium', node.role);
  if (!said) {
    return undefined;
  }
  if (isCloseBox(said, node.name, parent)) {
    closeBoxes += 1;
    return null;
  }
  const states = [];
  if (node.states.checked === 'true') {
    states.push('checked');
  }
  if (node.states.disabled === true) {
    states.push('disabled');
  }
  if (said === 'text' && node.states.readonly === true) {
    states.push('read-only');
  }
  return {
    said, name: node.name, description: node.description, states,
    value: said === 'text' ? node.value : undefined,
  };
}

// Role and name: what Firefox and WebKitGTK give over AT-SPI is compared by those alone. Their
// text of a label is its name; a section that holds others is no object of its own.
function readAtspi(node, parent) {
  const holds = node.children.length > 0;
  const said = node.role === 'section' && holds ? undefined : saidAs('atspi', node.role);
  const name = node.name || (said === 'label' ? node.text : '');
  if (!said || (said === 'label' && !name)) {
    return undefined;
  }
  if (isCloseBox(said, name, parent)) {
    closeBoxes += 1;
    return null;
  }
  return { said, name, states: [] };
}

function compare(failures, what, web, wanted) {
  try {
    assert.deepEqual(web, wanted);
  } catch (error) {
    failures.push(`${what}:\n${error.message}`);
  }
}

// The main window's, a menu's or a window's tree, found by what its entry in the desktop's names.
const roleOf = (entry) => ({ main: 'region', menu: 'menu', window: 'dialog' }[entry.kind]);
const nameOf = (entry) => (entry.kind === 'menu' ? entry.menu : entry.kind === 'main'
  ? entry.tree.name : entry.title);

async function inChromium(url, failures) {
  const browser = await launchChromium({ language: language === 'en' ? 'en-US' : language });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 60000 });
    const press = async (role, name) => act(page, the(await chromiumTree(page), role, name), 'click');
    for (const entry of desktop) {
      const role = roleOf(entry);
      const name = nameOf(entry);
      if (entry.kind === 'menu') {
        await press('menuitem', entry.menu);
      } else if (entry.kind === 'window') {
        if (entry.menu) {
          await press('menuitem', entry.menu);
          await treeWhere(page, (tree) => has(tree, 'menu', entry.menu), `the menu ${entry.menu}`);
        }
        await press('menuitem', entry.command);
      }
      const found = await treeWhere(page, (tree) => has(tree, role, name) && the(tree, role, name),
        `the ${role} ${name}`);
      closeBoxes = 0;
      compare(failures, `Chromium, ${language}, ${entry.kind} ${name}`, lines(found, readChromium),
        lines(entry.tree, readDesktop));
      assert.ok(closeBoxes <= (entry.kind === 'menu' ? 0 : 1), `${name}: ${closeBoxes} close boxes`);
      if (entry.kind === 'menu') {
        await press('menuitem', entry.menu);
        await treeWhere(page, (tree) => !has(tree, 'menu', name), `the menu ${name} shut`);
      } else if (entry.kind === 'window') {
        // A window closes by its close box, or where it has none (About), by its one button.
        const buttons = [...found.children].filter((node) => node.role === 'button');
        const close = has(found, 'button', closeBox) ? the(found, 'button', closeBox) : buttons.at(-1);
        await act(page, close, 'click');
        await treeWhere(page, (tree) => !has(tree, 'dialog', name), `${name} closed`);
      }
    }
  } finally {
    await browser.close();
  }
}

// Does what a screen reader does to the page's element of a menu item or a close box, in a
// browser driven by another protocol than Chromium's: a script of the page's own. A window
// without a close box closes by its last button.
function clickScript(kind, name, inDialog) {
  return `return (() => {
    const scope = ${inDialog ? `[...document.querySelectorAll('#windows [role="dialog"]')]
      .find((dialog) => dialog.getAttribute('aria-label') === ${JSON.stringify(inDialog)})`
    : 'document.getElementById("windows")'};
    const found = [...scope.querySelectorAll(${JSON.stringify(kind === 'menuitem'
    ? '[role^="menuitem"]' : 'button')})].find((element) => element.textContent === ${JSON.stringify(name)});
    (found ?? [...scope.querySelectorAll('button')].at(-1)).click();
    return true;
  })()`;
}

// Firefox's and WebKitGTK's trees over AT-SPI, as browser_tree.py reads them; run() runs a
// script in the page and gives what it gives.
async function overAtspi(engine, run, application, failures) {
  // The next command is given once no window is left open over the main window.
  const noDialog = async () => {
    while (await run('return document.querySelector(\'#windows [role="dialog"]\') !== null')) {
      await run('return new Promise((resolve) => requestAnimationFrame(() => resolve(true)))');
    }
  };
  const read = (role, name) => JSON.parse(execFileSync('/usr/bin/python3',
    [path.join(__dirname, 'browser_tree.py'), application, role, name], { encoding: 'utf8' }));
  const atspiRole = { main: 'landmark', menu: 'menu', window: 'dialog' };
  for (const entry of desktop) {
    const name = nameOf(entry);
    if (entry.kind === 'menu') {
      await run(clickScript('menuitem', entry.menu));
    } else if (entry.kind === 'window') {
      if (entry.menu) {
        await run(clickScript('menuitem', entry.menu));
      }
      await run(clickScript('menuitem', entry.command));
    }
    // The browser gives its tree to the bus a little after the page changes: it is read again,
    // a frame later each time, until it holds what it should or the time is up.
    const wanted = lines(entry.tree, readDesktop, { namesAlone: true });
    const deadline = Date.now() + 10000;
    let found;
    do {
      closeBoxes = 0;
      found = lines(read(atspiRole[entry.kind], name), readAtspi, { namesAlone: true });
    } while (!isDeepStrictEqual(found, wanted) && Date.now() < deadline
      && await run('return new Promise((resolve) => requestAnimationFrame(() => resolve(true)))'));
    compare(failures, `${engine}, ${entry.kind} ${name}`, found, wanted);
    if (entry.kind === 'menu') {
      await run(clickScript('menuitem', entry.menu));
    } else if (entry.kind === 'window') {
      await run(clickScript('button', closeBox, name));
      await noDialog();
    }
  }
}

const waitForProgram = `document.body.dataset.state === 'running'
  && document.querySelectorAll('#windows input').length > 0`;

async function inFirefox(url, failures) {
  await withFirefox(async (browser) => {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(waitForProgram, { timeout: 60000 });
    await overAtspi('Firefox', (script) => page.evaluate(`(() => { ${script} })()`), 'Firefox',
      failures);
  });
}

async function inWebKit(url, failures) {
  await withWebKit(async (driver) => {
    await driver.get(url);
    await driver.wait(() => driver.executeScript(`return ${waitForProgram}`), 60000);
    await overAtspi('WebKitGTK', (script) => driver.executeScript(script), 'MiniBrowser', failures);
  });
}

async function main() {
  // Both sides speak the language: the desktop's Draw button is named in it.
  const draw = translation(language, 'brelvane::MainWindow', 'Draw');
  assert.ok(lines(desktop[0].tree, readDesktop).some((line) => line.includes(`["push button","${draw}"`)),
    `the desktop program speaks ${language}`);
  const server = await serveSite(site);
  const failures = [];
  try {
    await inChromium(server.url, failures);
    console.log(`Chromium, ${language}: compared`);
    if (language === 'en') {
      await inFirefox(server.url, failures);
      console.log('Firefox: compared');
      await inWebKit(server.url, failures);
      console.log('WebKitGTK: compared');
    }
  } finally {
    server.stop();
  }
  assert.deepEqual(failures, []);
}

main().catch((error) => {
  console.error(`FAILED: ${error.stack ?? error}`);
  process.exit(1);
});
