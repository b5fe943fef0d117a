"""Orca on the real program: keys pressed as a blind user presses them, and every step checked
against what Orca says, read from its debug log as it speaks.

Usage: orca_e2e.py SPEECH_LOG
"""

import re
import subprocess
import sys
import time

# How long Orca may take to say what a key sets off; it answers in well under a second, so
# only a hung program or screen reader waits this long.
SPEECH_WAIT_S = 60
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")


class Failure(Exception):
    pass


class Orca:
    """What Orca has said, followed as it says it."""

    def __init__(self, log):
        self.log = log
        self.heard = 0  # how many utterances the test has gone past

    def utterances(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [match.group(1) for match in map(UTTERANCE.search, log) if match]

    def says(self, pattern, what):
        """Waits until Orca says something that matches, after what was heard before; returns
        it and goes past it."""
        return self.says_one_of({what: pattern}, what)[1]

    def says_one_of(self, patterns, what):
        """Waits until Orca says something that matches one of the patterns, named; returns
        the name and what was said, and goes past it."""
        expected = {name: re.compile(pattern) for name, pattern in patterns.items()}
        deadline = time.monotonic() + SPEECH_WAIT_S
        while time.monotonic() < deadline:
            said = self.utterances()
            for index in range(self.heard, len(said)):
                for name, pattern in expected.items():
                    if pattern.search(said[index]):
                        self.heard = index + 1
                        return name, said[index]
            time.sleep(0.05)
        raise Failure(f"Orca never said {what}")

    def said_since(self, mark, pattern):
        """How many utterances since the mark match."""
        return sum(1 for text in self.utterances()[mark:] if re.search(pattern, text))


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--clearmodifiers", text], check=True)


GAME = r"\d{1,2}(, \d{1,2}){5}"


def open_file_menu(orca):
    """Opens the File menu and waits until it is open. The window manager may activate the main
    window once more after a window closed, which closes a menu just opened: then again."""
    for _ in range(5):
        key("alt+f")
        opened, _ = orca.says_one_of({"open": r"^Copy to Clipboard\.?$",
                                      "closed": r"^Draw push button"}, "the File menu")
        if opened == "open":
            return
    raise Failure("the File menu closed each time it opened")


def main_window(orca):
    orca.says(r"^Number of Games text", "the first box's name when the program starts")
    type_text("3")
    for name, typed in (("Pick how many Numbers", "6"), ("From a total of how many Numbers", "49")):
        key("Tab")
        orca.says(rf"^{name} text", f"'{name}' on Tab")
        type_text(typed)
    for name in (r"Normal \(each ball drawn only once\)",
                 r"Bonus / Powerball \(last ball from new batch\)", r"Yes\.", r"No\."):
        key("Tab")
        orca.says(rf"^{name}", f"the option '{name}' on Tab")
    key("space")
    orca.says(r"^selected", "the No option selected")
    key("Tab")
    orca.says(r"^Favourite Number text", "the favourite box on Tab")
    key("Tab")
    orca.says(r"^Draw push button", "the Draw button on Tab")

    mark = orca.heard
    key("space")
    games = orca.says(rf"Game 1: {GAME}\. Game 2: {GAME}\. Game 3: {GAME}\.$", "the three games")
    key("Tab")
    orca.says(r"^Copy to Clipboard push button", "Copy to Clipboard on Tab")
    assert orca.said_since(mark, r"Game 1:") == 1, "the games were spoken more than once"
    print(f"ok: Orca named every input on Tab and said the games drawn: {games}")

    # Cleared, the boxes hold nothing to draw from: Orca says so, not the earlier games.
    key("Tab")
    orca.says(r"^Clear push button", "Clear on Tab")
    key("space")
    key("shift+Tab")
    orca.says(r"^Copy to Clipboard push button", "Copy to Clipboard on Shift+Tab")
    key("shift+Tab")
    orca.says(r"^Draw push button", "Draw on Shift+Tab")
    mark = orca.heard
    key("space")
    orca.says(r"^notification No games were drawn\.$", "that no games were drawn")
    assert orca.said_since(mark, r"Game 1:") == 0, "a refused Draw spoke the earlier games"
    print("ok: after a refused Draw Orca said that no games were drawn")


def calculator(orca):
    key("alt+p")
    orca.says(r"^Winning numbers text", "the calculator's first box")
    key("Tab")
    orca.says(r"^Total of possible numbers text", "the calculator's second box")
    key("Tab")
    orca.says(r"^Calculate push button", "Calculate on Tab")
    key("space")
    odds = orca.says(r"7059052 to one\.?$", "the odds")
    key("alt+F4")
    orca.says(r"^Draw push button", "the main window's focus again")
    print(f"ok: Orca said the odds: {odds}")


def information_windows(orca):
    for keys, what, pattern, button in (
            (("alt+f", "l"), "the lucky number", r"Your Lucky Number for the day is ([1-9]|[12]\d|3[0-6])\.?$", "OK"),
            (("F2",), "the About text", r"^About dialog Brelvane\.?$", "OK"),
            (("F5",), "the disclaimer",
             r"This program is designed for entertainment purposes only\. .* by it\.$", "OK"),
            (("F1",), "the Quick Help", r"Making a Selection\.? Simply answer the questions", "Close Quick Help")):
        for name in keys:
            if name == "alt+f":
                open_file_menu(orca)
            else:
                key(name)
        text = orca.says(pattern, what)
        orca.says(rf"^{button} push button", f"the button that closes the window with {what}")
        key("space")
        orca.says(r"^Draw push button", "the main window's focus again")
        print(f"ok: Orca read {what} when its window opened: {text[:60]}")


def test(log):
    orca = Orca(log)
    main_window(orca)
    calculator(orca)
    information_windows(orca)


if __name__ == "__main__":
    try:
        test(sys.argv[1])
    except (Failure, AssertionError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
