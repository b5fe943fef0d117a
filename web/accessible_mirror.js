// The page's side of the program's accessible mirror (web/accessible_mirror.cpp). The program
// draws its windows on a canvas, which a browser's screen readers cannot read; here each control a
// desktop's screen reader finds becomes an element of the page, with its role, name, description,
// states and text, standing over the control where it is drawn and never seen. What is done to
// an element (a click by a screen reader, the focus moved to it, a key pressed in it, text typed
// into it by any keyboard) is handed to the program, which does it to the control, and the
// program's changes come back as updates. The program's texts are set as attributes, values and
// text content, never as markup: nothing a user types is ever parsed by the page.
// The page is the windows' window manager, so a window's element holds its title bar's close box
// too, where the window has one.
// Defines brelvaneAccessibleMirror(root, program, texts); page.js calls it with the element the
// mirror lives in, the running program, whose exported functions it calls, and the page's texts.
function brelvaneAccessibleMirror(root, program, texts) {
  'use strict';

  // Each mirrored object: its node as last told, its element (the one with its role), the
  // element it stands in its parent by (a menu item's holds its menu beside it), and for a box,
  // its text as the program has it.
  const objects = new Map();
  const objectOf = new WeakMap();
  // The keys handed to the program as they went down, so that their release follows them.
  const keysDown = new Set();
  // Whether the focus moving now is the program's doing.
  let focusingForProgram = false;
  let programFocus = null;
  // Elements this script removes, as against those a script of another's removes.
  const removing = new Set();

  const make = {
    window: () => withRole('div', 'region'),
    dialog: () => withRole('div', 'dialog'),
    group: () => withRole('div', 'group'),
    label: () => document.createElement('div'),
    textbox: () => {
      const input = document.createElement('input');
      input.type = 'text';
      // No phone keyboard's guesses: it types what the user types.
      for (const [name, value] of [['autocomplete', 'off'], ['autocorrect', 'off'],
        ['autocapitalize', 'off'], ['spellcheck', 'false']]) {
        input.setAttribute(name, value);
      }
      return input;
    },
    radio: () => {
      const input = document.createElement('input');
      input.type = 'radio';
      return input;
    },
    button: () => {
      const button = document.createElement('button');
      button.type = 'button';
      return button;
    },
    menubar: () => withRole('div', 'menubar'),
    menu: () => withRole('div', 'menu'),
    menuitem: () => withRole('div', 'menuitem'),
    separator: () => withRole('div', 'separator'),
  };

  function withRole(tag, role) {
    const element = document.createElement(tag);
    element.setAttribute('role', role);
    return element;
  }

  function setAttribute(element, name, value) {
    if (value === null || value === undefined || value === false || value === '') {
      element.removeAttribute(name);
    } else if (element.getAttribute(name) !== String(value)) {
      element.setAttribute(name, value);
    }
  }

  // Qt names its option buttons' and check marks' states as the web does; a checkable menu item
  // of an exclusive group is one of a set of radio items.
  function menuItemRole(node) {
    if (!node.checkable) {
      return 'menuitem';
    }
    return node.exclusive ? 'menuitemradio' : 'menuitemcheckbox';
  }

  function descriptionFor(object) {
    object.description ??= Object.assign(document.createElement('span'), {
      id: `brelvane-description-${object.node.id}`,
      hidden: true,
    });
    return object.description;
  }

  function apply(object) {
    const { node, element } = object;
    const kind = node.kind;
    setAttribute(element, 'data-design', node.design);
    if (kind === 'label' || kind === 'button' || kind === 'menuitem') {
      if (element.textContent !== node.name) {
        element.textContent = node.name;
      }
    } else {
      setAttribute(element, 'aria-label', node.name);
    }
    if (node.description) {
      const description = descriptionFor(object);
      description.textContent = node.description;
      if (!description.isConnected) {
        root.append(description);
      }
      setAttribute(element, 'aria-describedby', description.id);
    } else {
      setAttribute(element, 'aria-describedby', null);
      object.description?.remove();
    }
    setAttribute(element, 'aria-keyshortcuts', node.shortcut);
    if (kind === 'textbox' || kind === 'radio' || kind === 'button') {
      element.disabled = node.disabled;
      element.tabIndex = node.tabStop ? 0 : -1;
    }
    if (kind === 'textbox') {
      element.readOnly = node.readOnly;
      setAttribute(element, 'inputmode', node.number ? 'numeric' : null);
      // A box's text runs as the program's box runs it: a result row's games left to right
      // in a page that runs right to left.
      element.dir = node.rightToLeft ? 'rtl' : 'ltr';
    }
    if (kind === 'radio') {
      element.checked = node.checked;
      element.name = `brelvane-options-${node.parent}`;
    }
    if (kind === 'menuitem') {
      setAttribute(element, 'role', menuItemRole(node));
      setAttribute(element, 'aria-disabled', node.disabled ? 'true' : null);
      setAttribute(element, 'aria-checked', node.checkable ? String(node.checked) : null);
      setAttribute(element, 'aria-haspopup', node.opensMenu ? 'menu' : null);
      setAttribute(element, 'aria-expanded', node.opensMenu ? String(node.expanded) : null);
      element.tabIndex = -1;
    }
    // What Qt gives the keyboard to without a control of its own: a window, a menu bar that a
    // menu closed by Escape leaves the focus in.
    if (['window', 'dialog', 'menubar', 'menu'].includes(kind)) {
      element.tabIndex = -1;
    }
    if (kind === 'dialog' || kind === 'window') {
      setAttribute(element, 'aria-modal', kind === 'dialog' && node.modal ? 'true' : null);
      object.outer.inert = node.blocked;
      if (object.closeBox) {
        placeCloseBox(object);
      }
    }
    place(object);
  }

  // A window's close box, at the right end of its title bar: as tall as the bar within the
  // window's border, and as wide.
  function placeCloseBox(object) {
    const [left, top, width] = object.node.rect;
    const [frameLeft, frameTop, frameWidth] = object.node.frame;
    const border = left - frameLeft;
    const size = Math.max(0, top - frameTop - 2 * border);
    Object.assign(object.closeBox.style, {
      left: `${frameLeft + frameWidth - border - size - left}px`,
      top: `${frameTop + border - top}px`,
      width: `${size}px`,
      height: `${size}px`,
    });
    if (width > 0 && object.closeBox.textContent !== texts.close) {
      object.closeBox.textContent = texts.close;
    }
  }

  // Where an element stands: over its control, from the element it is placed in, which is its
  // parent's, or for a menu, the one its menu item stands in.
  function place(object) {
    const [left, top, width, height] = object.node.rect;
    let base = objects.get(object.node.parent);
    if (base?.node.kind === 'menuitem') {
      base = objects.get(base.node.parent);
    }
    const [baseLeft, baseTop] = base?.node.rect ?? [0, 0];
    Object.assign(object.element.style, {
      left: `${left - baseLeft}px`,
      top: `${top - baseTop}px`,
      width: `${width}px`,
      height: `${height}px`,
    });
  }

  // Puts an object among its parent's in the order the program gives them.
  function insert(object) {
    const parent = objects.get(object.node.parent);
    const container = parent ? parent.outer : root;
    object.outer.dataset.index = object.node.index;
    const after = [...container.children].find((child) => child !== object.outer
      && child.dataset.index !== undefined && Number(child.dataset.index) > object.node.index);
    if (object.outer.parentElement !== container || object.outer.nextElementSibling !== (after ?? null)) {
      container.insertBefore(object.outer, after ?? null);
    }
  }

  function create(node) {
    const element = make[node.kind]();
    // A menu item stands in its menu or bar with the menu it opens beside it, as menus on the
    // web do.
    let outer = element;
    if (node.kind === 'menuitem') {
      outer = withRole('div', 'none');
      outer.append(element);
    }
    const object = { node, element, outer, value: '', selection: [0, 0] };
    if (node.closable) {
      object.closeBox = make.button();
      object.closeBox.tabIndex = -1;
      object.closeBox.addEventListener('click', () => program.brelvaneMirrorClose(node.id));
      element.append(object.closeBox);
    }
    objects.set(node.id, object);
    objectOf.set(element, object);
    objectOf.set(outer, object);
    return object;
  }

  function remove(id) {
    const object = objects.get(id);
    if (!object) {
      return;
    }
    objects.delete(id);
    removing.add(object.outer);
    object.outer.remove();
    object.description?.remove();
    if (programFocus === object) {
      programFocus = null;
    }
  }

  function changeText(object, position, removed, inserted) {
    const input = object.element;
    if (removed < 0) {
      input.value = inserted;
    } else {
      input.setRangeText(inserted, position, position + removed, 'preserve');
    }
    object.value = input.value;
  }

  // A box's selection shows in its element while the element has the focus: some browsers
  // would give the focus to an element whose selection is set.
  function select(object, anchor, cursor) {
    object.selection = [anchor, cursor];
    if (document.activeElement === object.element) {
      showSelection(object);
    }
  }

  function showSelection(object) {
    const [anchor, cursor] = object.selection;
    const [start, end] = anchor <= cursor ? [anchor, cursor] : [cursor, anchor];
    object.element.setSelectionRange(start, end, cursor < anchor ? 'backward' : 'forward');
  }

  // The focus follows the program's while the page has it: in a window, or nowhere in particular.
  // A phone's keyboard opens only once its user has touched the page.
  function follow(object) {
    programFocus = object;
    const active = document.activeElement;
    const pageHasIt = !active || active === document.body || active.id === 'screen'
      || root.contains(active);
    const wouldOpenAKeyboard = object.node.kind === 'textbox' && !object.node.readOnly
      && matchMedia('(pointer: coarse)').matches && navigator.userActivation?.hasBeenActive === false;
    if (active === object.element || !pageHasIt || wouldOpenAKeyboard) {
      return;
    }
    focusingForProgram = true;
    object.element.focus({ preventScroll: true });
    focusingForProgram = false;
    if (object.node.kind === 'textbox') {
      showSelection(object);
    }
  }

  function update(text) {
    const changes = JSON.parse(text);
    changes.removed.forEach(remove);
    for (const node of changes.nodes) {
      const known = objects.get(node.id);
      const object = known && known.node.kind === node.kind ? known : create(node);
      object.node = node;
      insert(object);
      apply(object);
    }
    for (const [id, position, removed, inserted] of changes.texts) {
      const object = objects.get(id);
      if (object) {
        changeText(object, position, removed, inserted);
      }
    }
    for (const [id, anchor, cursor] of changes.selections) {
      const object = objects.get(id);
      if (object) {
        select(object, anchor, cursor);
      }
    }
    const focused = changes.focus !== undefined ? objects.get(changes.focus) : null;
    if (focused) {
      follow(focused);
    } else if (programFocus && document.activeElement === document.body) {
      // The element that had the focus went (a menu that closed): it goes where the program's is.
      follow(programFocus);
    }
  }

  // Text typed into a box's element, however it came (a key, a word committed at once, a
  // composition, a paste), reaches the box as the change it made to the element's text: where
  // it began is where the selection stood before it, where it ended is where the caret is, each
  // checked against the two texts, as a keyboard that composes may have replaced more.
  function changeMade(before, after, selectionStart, caret) {
    const sameStart = (length) => before.slice(0, length) === after.slice(0, length);
    const sameEnd = (length) => length === 0
      || before.slice(before.length - length) === after.slice(after.length - length);
    let start = Math.min(selectionStart, caret, before.length);
    let kept = after.length - caret;
    if (kept < 0 || start + kept > Math.min(before.length, after.length)
      || !sameStart(start) || !sameEnd(kept)) {
      start = longest(Math.min(before.length, after.length), sameStart);
      kept = longest(Math.min(before.length, after.length) - start, sameEnd);
    }
    return { start, end: before.length - kept, text: after.slice(start, after.length - kept) };
  }

  // The longest length up to limit for which a test holds that holds for every shorter one.
  function longest(limit, holds) {
    let low = 0;
    let high = limit;
    while (low < high) {
      const middle = Math.ceil((low + high) / 2);
      if (holds(middle)) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    return low;
  }

  function selectionOf(input) {
    return input.selectionDirection === 'backward'
      ? [input.selectionEnd, input.selectionStart] : [input.selectionStart, input.selectionEnd];
  }

  function typed(object) {
    const input = object.element;
    const after = input.value;
    const [anchor, cursor] = selectionOf(input);
    if (after === object.value) {
      selected(object);
      return;
    }
    const start = object.selectionBefore ?? Math.min(...object.selection);
    const change = changeMade(object.value, after, start, input.selectionEnd);
    object.value = after;
    object.selection = [anchor, cursor];
    object.selectionBefore = undefined;
    program.brelvaneMirrorEdit(object.node.id, change.start, change.end, change.text,
      after.length, anchor, cursor);
  }

  function selected(object) {
    const selection = selectionOf(object.element);
    if (selection[0] !== object.selection[0] || selection[1] !== object.selection[1]) {
      object.selection = selection;
      program.brelvaneMirrorSelect(object.node.id, ...selection);
    }
  }

  // The keys the program acts on: in a box, those it acts on beside typing (Tab, Enter, Escape,
  // the function keys, Alt and a menu's letter); elsewhere, every key. The browser's own
  // shortcuts and a box's own editing keys stay the browser's.
  function handedOn(event, element) {
    if (event.ctrlKey || event.metaKey) {
      return false;
    }
    if (element.type !== 'text') {
      return true;
    }
    return ['Tab', 'Enter', 'Escape', 'Alt'].includes(event.key) || /^F\d+$/.test(event.key)
      || event.altKey;
  }

  function key(event) {
    const object = objectOf.get(event.target);
    // A keyboard that composes names its keys "Process" (229) until it commits the text.
    if (!object || event.isComposing || event.keyCode === 229) {
      return;
    }
    const pressed = event.type === 'keydown';
    const which = event.code || event.key;
    if (pressed ? !handedOn(event, object.element) : !keysDown.has(which)) {
      return;
    }
    if (pressed) {
      keysDown.add(which);
    } else {
      keysDown.delete(which);
    }
    const held = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0)
      | (event.metaKey ? 8 : 0);
    const taken = program.brelvaneMirrorKey(pressed, event.key, event.code, held);
    // Tab moves the program's focus, which the page's follows: never the browser's too.
    if (taken || event.key === 'Tab') {
      event.preventDefault();
    }
  }

  root.addEventListener('keydown', key);
  root.addEventListener('keyup', key);
  root.addEventListener('click', (event) => {
    const object = objectOf.get(event.target);
    if (!object || !['button', 'radio', 'menuitem'].includes(object.node.kind)) {
      return;
    }
    // The program checks the option and says so; the browser does not check it first.
    event.preventDefault();
    program.brelvaneMirrorActivate(object.node.id);
  });
  root.addEventListener('focusin', (event) => {
    const object = objectOf.get(event.target);
    if (object && !focusingForProgram) {
      program.brelvaneMirrorFocus(object.node.id);
    }
  });
  root.addEventListener('beforeinput', (event) => {
    const object = objectOf.get(event.target);
    if (object && object.selectionBefore === undefined) {
      object.selectionBefore = Math.min(event.target.selectionStart, event.target.selectionEnd);
    }
  });
  root.addEventListener('input', (event) => {
    const object = objectOf.get(event.target);
    if (object?.node.kind === 'textbox') {
      typed(object);
    }
  });
  // Browsers tell a box's selection to the document, some to the box too.
  const selectionMoved = () => {
    const object = objectOf.get(document.activeElement);
    if (object?.node.kind === 'textbox') {
      selected(object);
    }
  };
  document.addEventListener('selectionchange', selectionMoved);
  root.addEventListener('select', selectionMoved);
  // Qt's own clipboard handlers listen on the page and would paste a second time, or copy its
  // clipboard over the box's selection: a box's copy, cut and paste are the browser's alone.
  for (const type of ['copy', 'cut', 'paste']) {
    window.addEventListener(type, (event) => {
      if (root.contains(event.target)) {
        event.stopPropagation();
      }
    }, true);
  }
  // An element that another script removes comes back, its text with it.
  new MutationObserver((records) => {
    for (const record of records) {
      for (const gone of record.removedNodes) {
        if (removing.delete(gone)) {
          continue;
        }
        const object = objectOf.get(gone);
        if (object && object.outer === gone && objects.get(object.node.id) === object) {
          insert(object);
        }
      }
    }
    removing.clear();
  }).observe(root, { childList: true, subtree: true });

  // The box drawn at a point of the page, in a window that takes input, for a touch there to
  // focus its element at once: a phone opens its keyboard only for a focus its user's touch
  // gives.
  function boxAt(x, y) {
    let found = null;
    for (const object of objects.values()) {
      const { node, element } = object;
      if (node.kind !== 'textbox' || node.readOnly || node.disabled || element.closest('[inert]')) {
        continue;
      }
      const box = element.getBoundingClientRect();
      if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) {
        found = element;
      }
    }
    return found;
  }

  function menuIsOpen() {
    return [...objects.values()].some((object) => object.node.kind === 'menu');
  }

  return { update, boxAt, menuIsOpen };
}

// For the page's tests under node.
if (typeof module === 'object') {
  module.exports = { brelvaneAccessibleMirror };
}
