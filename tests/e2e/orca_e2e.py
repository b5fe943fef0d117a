"""Orca on the real program: keys pressed as a blind user presses them, and every step checked
against what Orca says, read from its debug log as it speaks.

Usage: orca_e2e.py SPEECH_LOG [LANGUAGE]

In German (de), with Orca and its voice in German too, the main window and the calculator: the
boxes' names on Tab, the games after Draw and the odds, all in German; the games and odds as
data, the same numbers.
"""

import re
import subprocess
import sys
import time

# How long Orca may take to say what a key sets off; it answers in well under a second, so
# only a hung program or screen reader waits this long.
SPEECH_WAIT_S = 60
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
EVENT = re.compile(r"EVENT MANAGER: (\S+ for .*)$")
# The File menu hidden again: what Orca hears when a menu closes.
FILE_MENU_CLOSED = ("event", r"^object:state-changed:showing for \[popup menu \| File\].* \(0, ")


class Failure(Exception):
    pass


class Orca:
    """What Orca has said, and the events it has heard, followed as they come."""

    def __init__(self, log):
        self.log = log
        self.heard = 0  # how many entries the test has gone past

    def entries(self):
        """What Orca said ("speech") and the accessibility events it received ("event"), in
        order."""
        found = []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            for line in log:
                if said := UTTERANCE.search(line):
                    found.append(("speech", said.group(1)))
                elif event := EVENT.search(line):
                    found.append(("event", event.group(1)))
        return found

    def waits_for(self, expected, what, within=SPEECH_WAIT_S):
        """Waits, up to within seconds, until Orca says or hears something that matches one of
        the expected (name: (kind, pattern)), after what was gone past; returns the name and the
        text, and goes past it."""
        compiled = {name: (kind, re.compile(pattern)) for name, (kind, pattern) in expected.items()}
        deadline = time.monotonic() + within
        while time.monotonic() < deadline:
            entries = self.entries()
            for index in range(self.heard, len(entries)):
                kind, text = entries[index]
                for name, (wanted, pattern) in compiled.items():
                    if kind == wanted and pattern.search(text):
                        self.heard = index + 1
                        return name, text
            time.sleep(0.05)
        raise Failure(f"Orca never said {what}")

    def says(self, pattern, what, within=SPEECH_WAIT_S):
        return self.waits_for({what: ("speech", pattern)}, what, within)[1]

    def said_since(self, mark, pattern):
        """How many utterances since the mark match."""
        return sum(1 for kind, text in self.entries()[mark:]
                   if kind == "speech" and re.search(pattern, text))


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--clearmodifiers", text], check=True)


def open_lucky_number_window(orca):
    """Alt+F, then the item's letter L, as a person types them: Alt held until the menu has
    opened, the letter only once it has. The window manager may hand the focus back to the main
    window a moment late, which closes a menu just opened, more often on a busy machine: then
    the menu is opened again."""
    for _ in range(10):
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        try:
            subprocess.run(["xdotool", "key", "f"], check=True)
            opened, _ = orca.waits_for({"open": ("speech", r"^Copy to Clipboard\.?$"),
                                        "closed": FILE_MENU_CLOSED}, "the File menu")
        finally:
            subprocess.run(["xdotool", "keyup", "alt"], check=True)
        if opened == "closed":
            continue
        key("l")
        chosen, _ = orca.waits_for({"chosen": ("event", r"^window:activate for \[dialog"),
                                    "closed": FILE_MENU_CLOSED}, "the Lucky No. window")
        if chosen == "chosen":
            return
        # Closed, the menu may or may not have taken the letter first.
        _, text = orca.waits_for({"chosen": ("event", r"^window:activate for \[dialog"),
                                  "back": ("speech", r"^Draw push button")}, "the main window")
        if text.startswith("window:activate"):
            return
    raise Failure("the File menu closed each time it opened")


GAME = r"\d{1,2}(, \d{1,2}){5}"

# What Orca says in each language: the program's words and Orca's own (a control's role).
SAID = {
    "en": {
        "text": "text",
        "button": "push button",
        "selected": "selected",
        "notification": "notification",
        "games box": "Number of Games",
        "boxes": (("Pick how many Numbers", "6"), ("From a total of how many Numbers", "49")),
        "total box": "From a total",
        "options": (r"Normal \(each ball drawn only once\)",
                    r"Bonus / Powerball \(last ball from new batch\)", r"Yes\.", r"No\."),
        "favourite box": "Favourite Number",
        "draw": "Draw",
        "copy": "Copy to Clipboard",
        "clear": "Clear",
        "game": "Game",
        "no games": r"No games were drawn\.",
        "calculator": "alt+p",
        "winning box": "Winning numbers",
        "possible box": "Total of possible numbers",
        "calculate": "Calculate",
        "odds": r"7059052 to one\.?$",
    },
    "de": {
        "text": "Text",
        "button": "Druckknopf",
        "selected": "ausgewählt",
        "notification": "Benachrichtigung",
        "games box": "Anzahl Tipps",
        "boxes": (("Zahlen pro Tipp", "6"), ("Aus insgesamt wie vielen Zahlen", "49")),
        "total box": "Aus insgesamt",
        "options": (r"Normal \(jede Kugel nur einmal gezogen\)",
                    r"Bonus / Powerball \(letzte aus 2\. Trommel\)", r"Ein\.", r"Aus\."),
        "favourite box": "Lieblingszahl",
        "draw": "Ziehen",
        "copy": "In Zwischenablage kopieren",
        "clear": "Leeren",
        "game": "Tipp",
        "no games": r"Es wurden keine Zahlen gezogen\.",
        "calculator": "alt+w",
        "winning box": "Gewinnzahlen",
        "possible box": "Anzahl möglicher Zahlen",
        "calculate": "Berechnen",
        "odds": r"1 zu 7059052\.?$",
    },
}


def main_window(orca, said):
    text, button = said["text"], said["button"]
    orca.says(rf"^{said['games box']} {text}", "the first box's name when the program starts")
    type_text("3")
    for name, typed in said["boxes"]:
        key("Tab")
        orca.says(rf"^{name} {text}", f"'{name}' on Tab")
        type_text(typed)
    # The cursor moved along a box is heard as a caret move, and Orca reads the character it
    # comes to. Orca reads a move only as the answer to the key that made it: on a busy machine
    # it can hear the move before the key, and then reads nothing, so the move is made again.
    orca.says(r"^9 ", "the last digit typed, echoed")
    for attempt in range(3):
        key("Left")
        orca.waits_for({"moved": ("event", r"^object:text-caret-moved for \[text \| "
                                           + said["total box"])},
                       "the caret moving in the box")
        try:
            orca.says(r"^9$", "the character the cursor came to", within=10)
            break
        except Failure:
            if attempt == 2:
                raise
            key("Right")
    key("End")
    for name in said["options"]:
        key("Tab")
        orca.says(rf"^{name}", f"the option '{name}' on Tab")
    key("space")
    orca.says(rf"^{said['selected']}", "the No option selected")
    key("Tab")
    orca.says(rf"^{said['favourite box']} {text}", "the favourite box on Tab")
    key("Tab")
    orca.says(rf"^{said['draw']} {button}", "the Draw button on Tab")

    mark = orca.heard
    key("space")
    game = said["game"]
    games = orca.says(rf"{game} 1: {GAME}\. {game} 2: {GAME}\. {game} 3: {GAME}\.$",
                      "the three games")
    key("Tab")
    orca.says(rf"^{said['copy']} {button}", "Copy to Clipboard on Tab")
    assert orca.said_since(mark, rf"{game} 1:") == 1, "the games were spoken more than once"
    print(f"ok: Orca named every input on Tab and said the games drawn: {games}")

    # Cleared, the boxes hold nothing to draw from: Orca says so, not the earlier games.
    key("Tab")
    orca.says(rf"^{said['clear']} {button}", "Clear on Tab")
    key("space")
    key("shift+Tab")
    orca.says(rf"^{said['copy']} {button}", "Copy to Clipboard on Shift+Tab")
    key("shift+Tab")
    orca.says(rf"^{said['draw']} {button}", "Draw on Shift+Tab")
    mark = orca.heard
    key("space")
    orca.says(rf"^{said['notification']} {said['no games']}$", "that no games were drawn")
    assert orca.said_since(mark, rf"{game} 1:") == 0, "a refused Draw spoke the earlier games"
    print("ok: after a refused Draw Orca said that no games were drawn")


def calculator(orca, said):
    text, button = said["text"], said["button"]
    key(said["calculator"])
    orca.says(rf"^{said['winning box']} {text}", "the calculator's first box")
    key("Tab")
    orca.says(rf"^{said['possible box']} {text}", "the calculator's second box")
    key("Tab")
    orca.says(rf"^{said['calculate']} {button}", "Calculate on Tab")
    key("space")
    odds = orca.says(said["odds"], "the odds")
    key("alt+F4")
    orca.says(rf"^{said['draw']} {button}", "the main window's focus again")
    print(f"ok: Orca said the odds: {odds}")


WINDOWS = ((open_lucky_number_window, "the lucky number",
            r"Your Lucky Number for the day is ([1-9]|[12]\d|3[0-6])\.?$", "OK"),
           (lambda _: key("F2"), "the About text", r"^About dialog Brelvane\.?$", "OK"),
           (lambda _: key("F5"), "the disclaimer",
            r"This program is designed for entertainment purposes only\. .* by it\.$", "OK"),
           (lambda _: key("F1"), "the Quick Help",
            r"Making a Selection\.? Simply answer the questions", "Close Quick Help"))


def information_windows(orca):
    for open_window, what, pattern, button in WINDOWS:
        open_window(orca)
        text = orca.says(pattern, what)
        orca.says(rf"^{button} push button", f"the button that closes the window with {what}")
        key("space")
        orca.says(r"^Draw push button", "the main window's focus again")
        print(f"ok: Orca read {what} when its window opened: {text[:60]}")


def spoken_in(log, language):
    """Whether Orca had speech-dispatcher speak the language, with espeak-ng's voice for it."""
    with open(log, encoding="utf-8", errors="replace") as lines:
        return any(re.search(rf"SD rate .* language {language}", line) for line in lines)


def test(log, language):
    orca = Orca(log)
    said = SAID[language]
    main_window(orca, said)
    calculator(orca, said)
    if language == "en":
        information_windows(orca)
    else:
        assert spoken_in(log, language), f"Orca's voice did not speak {language}"
        print(f"ok: Orca's voice spoke {language}")


if __name__ == "__main__":
    try:
        test(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "en")
    except (Failure, AssertionError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
