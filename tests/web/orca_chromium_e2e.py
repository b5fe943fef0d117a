"""Orca on the page in Chromium: keys pressed as a blind user presses them, and each step checked
against what Orca says, as tests/e2e/orca_e2e.py checks the desktop program. The focus starts in
the Number of Games box; Tab moves through the boxes and the options, each told by its name; No
is chosen with Space, Draw pressed with Space, and the games are spoken.

Usage: orca_chromium_e2e.py SPEECH_LOG
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "e2e"))
from orca_e2e import GAME, Failure, Orca, key, type_text  # noqa: E402


def test(orca):
    orca.says(r"Number of Games", "the first box's name as the page opens", within=120)
    type_text("3")
    for name, typed in (("Pick how many Numbers", "6"), ("From a total of how many Numbers", "49")):
        key("Tab")
        orca.says(rf"^{name}", f"'{name}' on Tab")
        type_text(typed)
    for name in (r"Normal \(each ball drawn only once\)",
                 r"Bonus / Powerball \(last ball from new batch\)", r"Yes", r"No"):
        key("Tab")
        orca.says(rf"^{name}", f"the option '{name}' on Tab")
    key("space")
    orca.says(r"^selected", "the No option selected")
    key("Tab")
    orca.says(r"^Favourite Number", "the favourite box on Tab")
    key("Tab")
    orca.says(r"^Draw", "the Draw button on Tab")
    key("space")
    orca.says(rf"Game 1: {GAME}\. Game 2: {GAME}\. Game 3: {GAME}\.", "the three games")
    print("ok: Orca read the boxes and options by name on Tab and spoke the games drawn")


def main():
    try:
        test(Orca(sys.argv[1]))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
