"""Orca on the real program: keys pressed as a blind user presses them, and every step checked
against what Orca says, read from its debug log as it speaks.

Usage: orca_e2e.py SPEECH_LOG LANGUAGE PROGRAM_WINDOW

In another language (de, ja, he), with Orca and its voice in it too, the same steps: the boxes'
names on Tab, the games after Draw and the odds in that language, the games and odds as data,
the same numbers. The program's words are its translations, read from its .ts files; Orca's own
(its names for the roles, "selected") are written here as it says them. What is checked is the
text Orca hands speech-dispatcher and the language it asks for, not the sound: espeak-ng's
Japanese voice reads kana and digits, but names every kanji "Chinese letter", in English; its
Hebrew voice reads the unpointed Hebrew as bare consonants and spells out Latin words, such as
Orca's English role names, letter by letter.
"""

import functools
import pathlib
import re
import subprocess
import sys
import time
from xml.etree import ElementTree

from Xlib import display

# How long Orca may take to say what a key sets off; it answers in well under a second, so
# only a hung program or screen reader waits this long.
SPEECH_WAIT_S = 60
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
EVENT = re.compile(r"EVENT MANAGER: (\S+ for .*)$")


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


GAME = r"\d{1,2}(, \d{1,2}){5}"
TRANSLATIONS = pathlib.Path(__file__).resolve().parents[2] / "translations"
SCRIPTS = pathlib.Path(__file__).resolve().parents[2] / "scripts"

# Orca's own words in each language, as it says them there: the roles it names a control by
# and its word for an option chosen. Where its translation (or AT-SPI's, for the roles) has none,
# it says them in English.
ORCA_WORDS = {
    "en": {"text": "text", "button": "push button", "dialog": "dialog", "selected": "selected",
           "notification": "notification"},
    "de": {"text": "Text", "button": "Druckknopf", "dialog": "Dialog", "selected": "ausgewählt",
           "notification": "Benachrichtigung"},
    "ja": {"text": "テキスト", "button": "プッシュボタン", "dialog": "ダイアログ",
           "selected": "selected", "notification": "通知"},
    "he": {"text": "text", "button": "push button", "dialog": "dialog", "selected": "נבחר",
           "notification": "notification"},
}


class Words:
    """The program's words in a language, looked up by their context and English text: each
    message's translation in the language's .ts file, so that the test follows a change of
    wording. English is the messages' own text, which every .ts file holds. Blanks run together,
    as in the names the program gives its controls."""

    def __init__(self, language):
        english = language == "en"
        self.file = (sorted(TRANSLATIONS.glob("brelvane_*.ts"))[0] if english
                     else TRANSLATIONS / f"brelvane_{language}.ts")
        self.table = {}
        for context in ElementTree.parse(self.file).getroot().iter("context"):
            for message in context.iter("message"):
                source = message.findtext("source")
                self.table[context.findtext("name"), source] = \
                    source if english else message.findtext("translation")

    def __call__(self, context, english):
        if (context, english) not in self.table:
            raise Failure(f"{self.file.name} has no '{english}' in {context}")
        return " ".join(self.table[context, english].split())

    def all_in(self, context):
        """Every text of the context, as the program shows it."""
        return [self(name, english) for name, english in self.table if name == context]


def marked_letter(caption):
    """The letter an & marks in a menu's or an item's caption: P in "&Probability Calculator"."""
    return re.search(r"&([^&])", caption).group(1)


def access_key(caption):
    """The key that, with Alt or in an open menu, chooses the caption's marked letter: p for
    "&Probability Calculator"; a letter beyond ASCII by its Unicode keysym (keyboard_holds gives
    it a key)."""
    letter = marked_letter(caption)
    return letter.lower() if letter.isascii() else f"U{ord(letter):04X}"


def keyboard_holds(letters, program_window):
    """Gives each letter beyond ASCII a spare key of the X keyboard for the rest of the session,
    and waits until the program has read the new keyboard. Left to itself, xdotool maps a letter
    the keyboard lacks onto a spare key only while it presses it, and a busy program that reads
    the map once it is restored hears a key without a letter."""
    letters = [letter for letter in dict.fromkeys(letters) if not letter.isascii()]
    if not letters:
        return
    connection = display.Display()
    first = connection.display.info.min_keycode
    count = connection.display.info.max_keycode - first + 1
    keyboard = connection.get_keyboard_mapping(first, count)
    spare = [first + index for index, symbols in enumerate(keyboard) if not any(symbols)]
    if len(spare) < len(letters):
        raise Failure(f"the X keyboard has no spare key for each of {letters}")
    width = len(keyboard[0])
    for code, letter in zip(spare, letters):
        # The letter, unshifted and shifted: 0x1000000 and its code point, X's keysym for it.
        symbol = 0x1000000 | ord(letter)
        connection.change_keyboard_mapping(code, [(symbol, symbol) + (0,) * (width - 2)])
    connection.sync()
    connection.close()
    subprocess.run(["/usr/bin/python3", str(SCRIPTS / "x11_ping.py"), program_window],
                   check=True)


def said_in(language):
    """What Orca says in the language: the program's words and Orca's own, as they are, with
    patterns for the games and the odds."""
    words = Words(language)
    main = functools.partial(words, "brelvane::MainWindow")
    odds = functools.partial(words, "brelvane::OddsCalculator")
    # "Game %1: %2.": the game's number, then its numbers.
    game_before, game_after = (re.escape(part) for part in main("Game %1: %2.").split("%2"))

    def game(number):
        return game_before.replace("%1", str(number))

    return {
        **ORCA_WORDS[language],
        "words": words,
        "games box": main("Number of Games"),
        "boxes": ((main("Pick how many Numbers"), "6"),
                  (main("From a total of how many Numbers"), "49")),
        "options": tuple(main(option) for option in (
            "Normal (each ball           drawn only once)",
            "Bonus / Powerball (last ball from new batch)", "Yes", "No")),
        "favourite box": main("Favourite Number"),
        "draw": main("Draw"),
        "copy": main("Copy to Clipboard"),
        "clear": main("Clear"),
        "no games": main("No games were drawn."),
        "calculator": "alt+" + access_key(main("&Probability Calculator")),
        "winning box": odds("Winning numbers"),
        "possible box": odds("Total of possible numbers"),
        "calculate": odds("Calculate"),
        # The program joins the games with a blank, whatever the language.
        "three games": " ".join(game(number) + GAME + game_after for number in (1, 2, 3)) + "$",
        "game 1": game(1),
        "odds": re.escape(odds("%1 to one")).replace("%1", "7059052") + r"\.?$",
    }


def spoken(text):
    """A pattern of the text as Orca says it: its words in order, with one blank or more between
    them, as in a label whose translation is laid out with blanks."""
    return r"\s+".join(re.escape(word) for word in text.split())


def control(name, role):
    """What Orca says first as the focus comes to a control: its name, then its role."""
    return rf"^{spoken(name)} {spoken(role)}"


def main_window(orca, said):
    text, button = said["text"], said["button"]
    orca.says(control(said["games box"], text), "the first box's name when the program starts")
    type_text("3")
    for name, typed in said["boxes"]:
        key("Tab")
        orca.says(control(name, text), f"'{name}' on Tab")
        type_text(typed)
    # The cursor moved along a box is heard as a caret move, and Orca reads the character it
    # comes to. Orca reads a move only as the answer to the key that made it: on a busy machine
    # it can hear the move before the key, and then reads nothing, so the move is made again.
    # The digits run left to right in a window of Hebrew too, so Left goes back in them there.
    orca.says(r"^9 ", "the last digit typed, echoed")
    total_box = said["boxes"][-1][0]
    for attempt in range(3):
        key("Left")
        orca.waits_for({"moved": ("event", r"^object:text-caret-moved for \[text \| "
                                           + spoken(total_box))},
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
        orca.says(rf"^{spoken(name)}", f"the option '{name}' on Tab")
    key("space")
    orca.says(rf"^{spoken(said['selected'])}", "the last option selected")
    key("Tab")
    orca.says(control(said["favourite box"], text), "the favourite box on Tab")
    key("Tab")
    orca.says(control(said["draw"], button), "the Draw button on Tab")

    mark = orca.heard
    key("space")
    games = orca.says(said["three games"], "the three games")
    key("Tab")
    orca.says(control(said["copy"], button), "Copy to Clipboard on Tab")
    assert orca.said_since(mark, said["game 1"]) == 1, "the games were spoken more than once"
    print(f"ok: Orca named every input on Tab and said the games drawn: {games}")

    # Cleared, the boxes hold nothing to draw from: Orca says so, not the earlier games.
    key("Tab")
    orca.says(control(said["clear"], button), "Clear on Tab")
    key("space")
    key("shift+Tab")
    orca.says(control(said["copy"], button), "Copy to Clipboard on Shift+Tab")
    key("shift+Tab")
    orca.says(control(said["draw"], button), "Draw on Shift+Tab")
    mark = orca.heard
    key("space")
    orca.says(control(said["notification"], said["no games"]) + "$", "that no games were drawn")
    assert orca.said_since(mark, said["game 1"]) == 0, "a refused Draw spoke the earlier games"
    print("ok: after a refused Draw Orca said that no games were drawn")


def calculator(orca, said):
    text, button = said["text"], said["button"]
    key(said["calculator"])
    orca.says(control(said["winning box"], text), "the calculator's first box")
    key("Tab")
    orca.says(control(said["possible box"], text), "the calculator's second box")
    key("Tab")
    orca.says(control(said["calculate"], button), "Calculate on Tab")
    key("space")
    odds = orca.says(said["odds"], "the odds")
    key("alt+F4")
    orca.says(control(said["draw"], button), "the main window's focus again")
    print(f"ok: Orca said the odds: {odds}")


def window_made(title, program_window):
    """Whether the program has made a window of that title by the time it has handled every key
    sent to it: it is asked as a window manager asks (x11_ping.py), and the X server has made
    what the program asked for before the answer. A window made is found even before it shows."""
    subprocess.run(["/usr/bin/python3", str(SCRIPTS / "x11_ping.py"), program_window],
                   check=True)
    name = "^" + re.sub(r"([][.^$*+?(){}|\\])", r"\\\1", title) + "$"
    found = subprocess.run(["xdotool", "search", "--name", name], stdout=subprocess.DEVNULL,
                           check=False)
    return found.returncode == 0


def open_lucky_number_window(orca, said, program_window):
    """Alt and the File menu's letter, then the item's, as a person types them: Alt held until
    the menu has opened, the letter only once it has. The window manager may hand the focus back
    to the main window a moment late, which closes a menu just opened, more often on a busy
    machine: then the menu is opened again."""
    main = functools.partial(said["words"], "brelvane::MainWindow")
    file_menu, first_item = main("&File"), main("&Copy to Clipboard")
    # The menu hidden again: what Orca hears when a menu closes. A menu and its items are named
    # by their captions without the marked letter's &.
    closed = ("event", r"^object:state-changed:showing for \[popup menu \| "
                       + spoken(file_menu.replace("&", "")) + r"\].* \(0, ")
    chosen = ("event", r"^window:activate for \[dialog")
    for _ in range(10):
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        try:
            subprocess.run(["xdotool", "key", access_key(file_menu)], check=True)
            opened, _ = orca.waits_for(
                {"open": ("speech", rf"^{spoken(first_item.replace('&', ''))}\.?$"),
                 "closed": closed}, "the File menu")
        finally:
            subprocess.run(["xdotool", "keyup", "alt"], check=True)
        if opened == "closed":
            continue
        key(access_key(main("Today's &Lucky No.")))
        outcome, _ = orca.waits_for({"chosen": chosen, "closed": closed}, "the Lucky No. window")
        if outcome == "chosen":
            return
        # Closed, the menu may or may not have taken the letter first. Taken, it closes the menu
        # before it opens the window, whose activation can come after the focus has gone back to
        # the main window; not taken, there is no such window once the program is idle.
        title = said["words"]("brelvane::LuckyNumberWindow", "Today's Lucky No.")
        if window_made(title, program_window):
            orca.waits_for({"chosen": chosen}, "the Lucky No. window")
            return
    raise Failure("the File menu closed each time it opened")


def labels_read(title, labels):
    """Those of a window's labels that Orca reads as the window opens: in a dialog it leaves out
    a label of fewer than three words, counted by the blanks between them (so a Japanese
    sentence, written without blanks, is one word), one that the title holds, and a repeat."""
    return [label for label in dict.fromkeys(labels)
            if len(label.split()) >= 3 and label not in title]


def check_read(what, text, opening, labels):
    """That Orca, after the window's title and role, read each of the labels once and nothing
    else: taken out of what it said, the longest first (a heading can begin the paragraph after
    it), they leave only the blanks and full stops that join them."""
    rest = " ".join(text[re.match(opening, text).end():].split())
    for label in sorted(labels, key=len, reverse=True):
        if label not in rest:
            raise Failure(f"Orca did not read '{label}' in {what}: {text}")
        rest = rest.replace(label, " ", 1)
    if not re.fullmatch(r"[\s.]*", rest):
        raise Failure(f"Orca read more than the labels of {what}: '{rest.strip()}'")


def information_windows(orca, said, program_window):
    """Each window that only informs, read by Orca as it opens (its title, its role, then its
    text), then closed by its button."""
    words, button = said["words"], said["button"]
    lucky = functools.partial(words, "brelvane::LuckyNumberWindow")
    about = functools.partial(words, "brelvane::AboutWindow")

    def labelled(context, title, closer):
        """A window read as its labels: every text of its own but the title and the button's."""
        title, closer = words(context, title), words(context, closer)
        labels = [text for text in words.all_in(context) if text not in (title, closer)]
        return title, labels_read(title, labels), closer

    # The lucky number's sentence, with its number, and the About window's name are each what
    # the window gives a screen reader to read, whatever their words: a pattern after the title.
    windows = (
        (lambda: open_lucky_number_window(orca, said, program_window), "the lucky number",
         lucky("Today's Lucky No."),
         " " + spoken(lucky("Your Lucky Number for the day is")) + r" ([1-9]|[12]\d|3[0-6])\.?$",
         lucky("OK")),
        (lambda: key("F2"), "the About text", about("About"),
         " " + spoken(about("Brelvane")) + r"\.?$", about("OK")),
        (lambda: key("F5"), "the disclaimer",
         *labelled("brelvane::DisclaimerWindow", "Disclaimer", "OK")),
        (lambda: key("F1"), "the Quick Help",
         *labelled("brelvane::QuickHelpWindow", "Quick Help", "Close Quick Help")))
    for open_window, what, title, then, closer in windows:
        opening = rf"^{spoken(title)} {spoken(said['dialog'])}"
        open_window()
        if isinstance(then, str):
            text = orca.says(opening + then, what)
        else:
            text = orca.says(opening, what)
            check_read(what, text, opening, then)
        orca.says(control(closer, button), f"the button that closes the window with {what}")
        key("space")
        orca.says(control(words("brelvane::MainWindow", "Draw"), button),
                  "the main window's focus again")
        if then == []:
            print(f"ok: Orca named the window of {what} as it opened and read none of its"
                  f" text, which has no label of three words: {text[:60]}")
        else:
            print(f"ok: Orca read {what} when its window opened: {text[:60]}")


def spoken_in(log):
    """The languages Orca had speech-dispatcher speak in, with how many utterances each."""
    languages = {}
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if found := re.search(r"SD rate .* language (\S+)", line):
                languages[found.group(1)] = languages.get(found.group(1), 0) + 1
    return languages


def test(log, language, program_window):
    orca = Orca(log)
    said = said_in(language)
    keyboard_holds([marked_letter(said["words"]("brelvane::MainWindow", caption)) for caption in
                    ("&File", "Today's &Lucky No.", "&Probability Calculator")], program_window)
    main_window(orca, said)
    calculator(orca, said)
    information_windows(orca, said, program_window)
    # Every utterance in the language, as the locale names it (ja-jp); whether espeak-ng's voice
    # for it pronounces what it is given is its own affair, not the program's.
    languages = spoken_in(log)
    assert languages and all(tag.split("-")[0] == language for tag in languages), \
        f"Orca did not ask speech-dispatcher for {language} alone: {languages}"
    print(f"ok: Orca handed every utterance to speech-dispatcher in {', '.join(languages)}")


if __name__ == "__main__":
    try:
        test(*sys.argv[1:4])
    except (Failure, AssertionError) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
