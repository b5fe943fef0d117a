// Takes the README's pictures of the site after a Draw, in headless Chromium: on a desktop-sized
// page, and on a phone-sized touch screen.
// Usage: node scripts/web_screenshot.js SITE_DIR DESKTOP.png PHONE.png
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { serveSite, launchChromium, mainWindowOrigin, root } = require('./web_session.js');

const [site, desktopPicture, phonePicture] = process.argv.slice(2).map((file) => path.resolve(file));
const positions = new Map(fs.readFileSync(path.join(root, 'scripts/design-positions.txt'), 'utf8')
  .split('\n').filter((line) => line.startsWith('Form1\t'))
  .map((line) => line.split('\t')).map(([, name, ...box]) => [name, box.map(Number)]));

// Five games of six from 45, in the order drawn, without a favourite: tapped or clicked.
async function drawGames(page, { touch }) {
  const main = await mainWindowOrigin(page);
  const press = async (name) => {
    const [left, top, width, height] = positions.get(name);
    const x = main.x + left + width / 2;
    const y = main.y + top + height / 2;
    await (touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y));
  };
  for (const [box, text] of [['Text1', '5'], ['Text2', '6'], ['Text3', '45']]) {
    await press(box);
    for (const character of text) {
      await page.keyboard.sendCharacter(character);
    }
  }
  await press('Option1');
  await press('Option4');
  await press('Command1');
  await new Promise((resolve) => setTimeout(resolve, 500));
}

async function main() {
  const server = await serveSite(site);
  const browser = await launchChromium();
  try {
    const desktop = await browser.newPage();
    await desktop.setViewport({ width: 640, height: 480 });
    await desktop.goto(server.url);
    await desktop.waitForFunction(() => document.body.dataset.state === 'running');
    await drawGames(desktop, { touch: false });
    await desktop.screenshot({ path: desktopPicture });

    const phone = await browser.newPage();
    await phone.setUserAgent('Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 '
      + '(KHTML, like Gecko) Chrome/156.0.0.0 Mobile Safari/537.36');
    await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await phone.goto(server.url);
    await phone.waitForFunction(() => document.body.dataset.state === 'running');
    await drawGames(phone, { touch: true });
    // The phone's top part, where the window is: cut from the whole screen, as Chromium's own cut
    // of a scaled page draws it wrongly.
    const whole = await phone.screenshot({ encoding: 'base64' });
    const cutter = await browser.newPage();
    const cut = await cutter.evaluate(async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = Math.round(image.width * 0.72);
      canvas.getContext('2d').drawImage(image, 0, 0);
      return canvas.toDataURL('image/png').split(',')[1];
    }, `data:image/png;base64,${whole}`);
    fs.writeFileSync(phonePicture, Buffer.from(cut, 'base64'));
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(`FAILED: ${error.stack ?? error}`);
  process.exit(1);
});
