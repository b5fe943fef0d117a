"""The program as a screen reader sees it: its objects on the AT-SPI bus, found by role and
name, and driven through the actions and text interfaces Orca uses."""

import sys
import time

import pyatspi

# How long a window may take to appear or go away after it is asked to.
WAIT_S = 15


class Failure(Exception):
    pass


def wait_for(condition, what, timeout=WAIT_S):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    raise Failure(f"timed out waiting for {what}")


def program(name="Brelvane"):
    """The program's application object on the accessibility bus."""
    desktop = pyatspi.Registry.getDesktop(0)

    def find():
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        return None
    return wait_for(find, f"{name} on the accessibility bus")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name):
    """The first object of a role and name under root, None if there is none."""
    for node in descendants(root):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def the(root, role, name):
    node = find(root, role, name)
    if node is None:
        raise Failure(f"no {role} named '{name}'")
    return node


def showing_window(application, title):
    """The program's window of that title if it is showing, else None."""
    for index in range(application.childCount):
        child = application.getChildAtIndex(index)
        if child is not None and child.name == title and showing(child):
            return child
    return None


def window(application, title):
    """A window of the program that is showing, waited for."""
    return wait_for(lambda: showing_window(application, title), f"the window '{title}'")


def gone(application, title):
    wait_for(lambda: showing_window(application, title) is None,
             f"the window '{title}' to close")


def press(node):
    """Invokes an object's first action, as a screen reader's activate does; returns how long
    the call took to come back."""
    started = time.monotonic()
    node.queryAction().doAction(0)
    return time.monotonic() - started


def type_into(node, text):
    node.queryEditableText().setTextContents(text)


def text_of(node):
    return node.queryText().getText(0, -1)


def nameless(root):
    """The showing objects under root that a screen reader lands on without a role or a name;
    a separator needs no name."""
    faults = []
    for node in [root, *descendants(root)]:
        if not showing(node):
            continue
        role = node.getRoleName()
        if role in ("invalid", "unknown") or (not node.name and role != "separator"):
            faults.append(f"{role} '{node.name}'")
    return faults


def run(test):
    """Runs a test function, reporting a failure as the test harness expects."""
    try:
        test()
    except (Failure, AssertionError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
