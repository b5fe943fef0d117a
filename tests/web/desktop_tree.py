"""The program's windows as a desktop screen reader finds them over AT-SPI, written as JSON for the
page's accessibility to be compared with: the main window, each of its menus open, and each
secondary window, opened as a screen reader does it (the menus' commands) and closed by its one
button (OK, Close Quick Help), or by the window manager where it has more (the calculator).
Every command of the menus is given in turn and those that open a window are kept, but for the
File menu's last, Exit, which would end the program.
Usage: desktop_tree.py OUTPUT.json, with the program on the session's display and bus"""

import json
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "e2e"))
import atspi_client as client  # noqa: E402
from atspi_tree import children, tree  # noqa: E402


def showing_dialog(application):
    """The secondary window showing, if one is: asked after a command, the question itself waits
    for the program, which answers it only once the command's work is done."""
    for window in children(application):
        if window.getRoleName() == "dialog" and client.showing(window):
            return window
    return None


def main():
    output = pathlib.Path(sys.argv[1])
    application = client.program()
    main_window = client.wait_for(lambda: next(
        (window for window in children(application)
         if window.getRoleName() == "frame" and client.showing(window)), None), "the main window")
    found = [{"kind": "main", "tree": tree(main_window)}]

    menu_bar = next(node for node in client.descendants(main_window)
                    if node.getRoleName() == "menu bar")
    items = children(menu_bar)
    for item in items:
        if item.childCount == 0:
            continue
        menu = item.getChildAtIndex(0)
        client.press(item)
        client.wait_for(lambda menu=menu: client.showing(menu), f"the menu {item.name}")
        found.append({"kind": "menu", "menu": item.name, "tree": tree(menu)})
        client.press(item)
        client.wait_for(lambda menu=menu: not client.showing(menu), f"the menu {item.name} shut")

    commands = [(None, item) for item in items if item.childCount == 0]
    for number, item in enumerate(items):
        if item.childCount == 0:
            continue
        entries = [entry for entry in children(item.getChildAtIndex(0))
                   if entry.getRoleName() == "menu item"]
        if number == 0:
            entries = entries[:-1]
        commands += [(item.name, entry) for entry in entries]
    for menu, command in commands:
        client.press(command)
        window = showing_dialog(application)
        if window is None:
            continue
        title = window.name
        found.append({"kind": "window", "menu": menu, "command": command.name, "title": title,
                      "tree": tree(window)})
        buttons = [node for node in client.descendants(window)
                   if node.getRoleName() == "push button" and client.showing(node)]
        if len(buttons) == 1:
            client.press(buttons[0])
        else:
            subprocess.run(["wmctrl", "-c", title], check=True)
        client.gone(application, title)
    output.write_text(json.dumps(found, ensure_ascii=False, indent=1), encoding="utf-8")


if __name__ == "__main__":
    client.run(main)
