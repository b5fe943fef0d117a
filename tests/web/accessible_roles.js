// What each kind of object of the program's windows is called by each tree a screen reader reads
// it from: the desktop program's over AT-SPI (Qt's names), the page's in Chromium's own tree, and
// the page's in Firefox's and WebKitGTK's over AT-SPI. A row is one thing a screen reader says:
// a menu item the web marks as one of a set of radio items, or a check item, is the desktop's
// menu item with its check mark; a label is a text of its own on the web. A window's client
// area (the desktop's filler) and the web's plain containers are no objects of their own: what
// they hold is the window's.
'use strict';

const Roles = [
  { said: 'frame', desktop: 'frame', chromium: ['region'], atspi: ['landmark'] },
  { said: 'dialog', desktop: 'dialog', chromium: ['dialog'], atspi: ['dialog'] },
  { said: 'panel', desktop: 'panel', chromium: ['group'], atspi: ['panel'] },
  { said: 'label', desktop: 'label', chromium: ['text'], atspi: ['section', 'label', 'static'] },
  { said: 'text', desktop: 'text', chromium: ['textbox'], atspi: ['entry'] },
  { said: 'radio button', desktop: 'radio button', chromium: ['radio'], atspi: ['radio button'] },
  { said: 'push button', desktop: 'push button', chromium: ['button'], atspi: ['push button'] },
  { said: 'menu bar', desktop: 'menu bar', chromium: ['menubar'], atspi: ['menu bar'] },
  {
    said: 'menu item',
    desktop: 'menu item',
    chromium: ['menuitem', 'menuitemradio', 'menuitemcheckbox'],
    atspi: ['menu item', 'radio menu item', 'check menu item'],
  },
  { said: 'menu', desktop: 'popup menu', chromium: ['menu'], atspi: ['menu'] },
  { said: 'separator', desktop: 'separator', chromium: ['separator'], atspi: ['separator'] },
];

// What a tree's role is said as; undefined for an object that is none of its own.
function saidAs(tree, role) {
  const row = Roles.find((entry) => (tree === 'desktop' ? [entry.desktop] : entry[tree]).includes(role));
  return row?.said;
}

module.exports = { Roles, saidAs };
