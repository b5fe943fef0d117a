// The browsers beside Chromium, as the page's tests drive them on the session's X display:
// Firefox ESR through puppeteer-core over WebDriver BiDi, in a fresh profile, and WebKitGTK's
// MiniBrowser (Safari's engine) through WebKitWebDriver and selenium-webdriver. Each is given to
// the function passed and closed, with all it made, once that is done.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { Builder } = require('selenium-webdriver');

async function withFirefox(use) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brelvane-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: false, userDataDir: profile,
  });
  try {
    return await use(browser);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function withWebKit(use) {
  const port = 4444 + Math.floor(Math.random() * 1000);
  const driverProcess = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore' });
  try {
    const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {
        binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'],
      },
    }).build();
    try {
      return await use(driver);
    } finally {
      await driver.quit();
    }
  } finally {
    driverProcess.kill();
  }
}

module.exports = { withFirefox, withWebKit };
