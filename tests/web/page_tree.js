// The page as Chromium's screen readers have it: its accessibility tree read over the DevTools
// protocol, each node with its role, name, description, value and the states a reader tells, and
// what a reader does to a node (focus it, click it), done through the node's own element, never
// by a position on the screen.
'use strict';

// What Chromium makes of a page for its own use, not for a reader: its nodes are left out and
// their children stand in their place.
const Hoisted = new Set(['generic', 'none', 'presentation', 'InlineTextBox', 'LineBreak']);
// The states a screen reader tells, by Chromium's names.
const Told = ['checked', 'disabled', 'readonly', 'expanded', 'modal', 'focused', 'editable'];

// The tree of a page whose accessibility Chromium computes afresh for the call; nodes as
// { role, name, description, value, states, element, children }.
async function chromiumTree(page) {
  const devtools = await page.createCDPSession();
  try {
    const { nodes } = await devtools.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const build = (raw) => {
      const children = (raw.childIds ?? []).flatMap((id) => build(byId.get(id)));
      const role = raw.role?.value ?? '';
      if (raw.ignored || (Hoisted.has(role) && !raw.name?.value)) {
        return children;
      }
      const states = {};
      for (const property of raw.properties ?? []) {
        if (Told.includes(property.name)) {
          states[property.name] = property.value.value;
        }
      }
      return [{
        role: role === 'StaticText' ? 'text' : role,
        name: raw.name?.value ?? '',
        description: raw.description?.value ?? '',
        value: raw.value?.value ?? '',
        states,
        element: raw.backendDOMNodeId,
        // A control's own caption is its name, not a text beside it.
        children: ['button', 'menuitem', 'menuitemradio', 'menuitemcheckbox', 'textbox'].includes(role)
          ? children.filter((child) => child.role !== 'text') : children,
      }];
    };
    return build(nodes[0])[0];
  } finally {
    await devtools.detach();
  }
}

function* descendants(node) {
  for (const child of node.children) {
    yield child;
    yield* descendants(child);
  }
}

// The one node of a role and a name; an error naming what the tree has of that role where
// there is none, or more than one.
function the(tree, role, name) {
  const found = [...descendants(tree)].filter((node) => node.role === role && node.name === name);
  if (found.length !== 1) {
    const names = [...descendants(tree)].filter((node) => node.role === role).map((node) => node.name);
    throw new Error(`${found.length} ${role} nodes named "${name}"; the ${role} nodes: ${JSON.stringify(names)}`);
  }
  return found[0];
}

function has(tree, role, name) {
  return [...descendants(tree)].some((node) => node.role === role && node.name === name);
}

// Waits for the tree to hold what a test asks of it, each time read afresh, and gives what the
// test found: reading the tree is what waits, as a screen reader waits for the page's events.
async function treeWhere(page, find, what, timeout = 10000) {
  const deadline = Date.now() + timeout;
  let lastError;
  for (;;) {
    try {
      const found = find(await chromiumTree(page));
      if (found) {
        return found;
      }
    } catch (error) {
      lastError = error;
    }
    if (Date.now() > deadline) {
      throw new Error(`the tree never held ${what}${lastError ? `: ${lastError.message}` : ''}`);
    }
    // The next frame, when the page may have changed.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  }
}

// Does to a node's element what a screen reader asks of it: focus, click, or a script of the
// test's (a function of the element).
async function act(page, node, what) {
  const devtools = await page.createCDPSession();
  try {
    const { object } = await devtools.send('DOM.resolveNode', { backendNodeId: node.element });
    const declaration = typeof what === 'function' ? what.toString()
      : `function () { this.${what}(); }`;
    await devtools.send('Runtime.callFunctionOn', {
      objectId: object.objectId, functionDeclaration: declaration, userGesture: true,
    });
  } finally {
    await devtools.detach();
  }
}

// The element's box on the page, in CSS pixels.
async function boxOf(page, node) {
  const devtools = await page.createCDPSession();
  try {
    const { object } = await devtools.send('DOM.resolveNode', { backendNodeId: node.element });
    const { result } = await devtools.send('Runtime.callFunctionOn', {
      objectId: object.objectId,
      functionDeclaration: 'function () { const b = this.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; }',
      returnByValue: true,
    });
    return result.value;
  } finally {
    await devtools.detach();
  }
}

module.exports = { chromiumTree, descendants, the, has, treeWhere, act, boxOf };
