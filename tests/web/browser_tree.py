"""A browser's page as a desktop screen reader finds it over AT-SPI (Firefox and WebKitGTK give
theirs there): the mirror of one of the program's windows, or of a menu, once it is there, as
JSON on standard output.
Usage: browser_tree.py APPLICATION ROLE NAME (the browser on the session's bus, its page open)"""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "e2e"))
import atspi_client as client  # noqa: E402
from atspi_tree import children, tree  # noqa: E402


def find(node, role, name, depth=0):
    """The first object of a role and a name under node, depth first."""
    for child in children(node):
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(child, role, name, depth + 1) if depth < 30 else None
        if found is not None:
            return found
    return None


def in_page(application, role, name):
    """The object in a page the browser shows, not in the browser's own menus and bars."""
    for document in pages(application):
        found = find(document, role, name)
        if found is not None:
            return found
    return None


def pages(node, depth=0):
    for child in children(node):
        if child.getRoleName() == "document web":
            yield child
        elif depth < 12:
            yield from pages(child, depth + 1)


def main():
    application_name, role, name = sys.argv[1:4]
    application = client.program(application_name)
    node = client.wait_for(lambda: in_page(application, role, name), f"the {role} '{name}'")
    json.dump(tree(node, showing_only=False), sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    client.run(main)
