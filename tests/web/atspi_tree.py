"""An object of the AT-SPI bus and what it holds, as a screen reader reads it, for the page's
accessibility tests: each object's role, name, description, text and the states a reader tells.
Of a program's windows, what is not showing is left out, as a reader leaves it; a browser tells
a page's objects showing only where it paints them, and leaves out of its tree what the page
hides."""

import pyatspi

STATES = {
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_ENABLED: "enabled",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_MODAL: "modal",
}


def children(node):
    found = (node.getChildAtIndex(i) for i in range(node.childCount))
    return [child for child in found if child is not None]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def tree(node, showing_only=True):
    state = node.getState()
    return {
        "role": node.getRoleName(),
        "name": node.name,
        "description": node.description,
        "text": text_of(node),
        "states": sorted(name for value, name in STATES.items() if state.contains(value)),
        "children": [tree(child, showing_only) for child in children(node)
                     if showing(child) or not showing_only],
    }
