"""The real program over the real AT-SPI bus, driven as a screen reader drives it."""

import re
import subprocess

from atspi_client import (descendants, gone, nameless, press, program, run, text_of, the,
                          type_into, wait_for, window)

# A menu item that opens a window must come back at once, not when the window closes.
ANSWER_S = 1.0


def open_by_menu(application, item_name, title):
    item = the(application, "menu item", item_name)
    took = press(item)
    assert took < ANSWER_S, f"'{item_name}' held its caller for {took:.1f} s"
    return window(application, title)


def check_named(node, what):
    faults = nameless(node)
    assert not faults, f"{what} has objects without a role or a name: {', '.join(faults)}"


def main_window(application):
    main = window(application, "Brelvane")
    check_named(main, "the main window")
    options = [the(main, "radio button", name) for name in (
        "Normal (each ball drawn only once)", "Bonus / Powerball (last ball from new batch)",
        "Yes", "No")]
    assert len(options) == 4

    type_into(the(main, "text", "Number of Games"), "5")
    type_into(the(main, "text", "Pick how many Numbers"), "6")
    type_into(the(main, "text", "From a total of how many Numbers"), "45")
    press(options[0])
    press(options[2])
    type_into(the(main, "text", "Favourite Number"), "7")
    # A button's press action clicks it as a key press does: shown pressed for a moment first.
    press(the(main, "push button", "Draw"))
    first = the(main, "text", "Result row 1")
    wait_for(lambda: text_of(first), "the rows to be drawn")

    game = re.compile(r"^( \d{1,2},){5} \d{1,2}$")
    for number in range(1, 16):
        row = text_of(the(main, "text", f"Result row {number}"))
        if number <= 5:
            assert game.match(row), f"row {number} holds '{row}'"
            balls = [int(ball) for ball in row.split(",")]
            assert len(set(balls)) == 6 and all(1 <= ball <= 45 for ball in balls), row
        else:
            assert row == "", f"row {number} holds '{row}'"
    print("ok: typed, chose and drew through AT-SPI; five games of six from 45 read back")


def calculator(application):
    odds = open_by_menu(application, "Probability Calculator", "Probability Calculator")
    check_named(odds, "the calculator")
    type_into(the(odds, "text", "Winning numbers"), "6")
    type_into(the(odds, "text", "Total of possible numbers"), "49")
    result_box = the(odds, "text", "Odds")
    press(the(odds, "push button", "Calculate"))
    wait_for(lambda: text_of(result_box) != "  7059052 to one", "the odds to be calculated")
    result = text_of(result_box)
    assert result == " 13983816 to one", f"the calculator shows '{result}'"
    subprocess.run(["wmctrl", "-c", "Probability Calculator"], check=True)
    gone(application, "Probability Calculator")
    print(f"ok: the calculator opened at once and gave '{result}'")


def information_windows(application):
    for item, title, button in (("Today's Lucky No.", "Today's Lucky No.", "OK"),
                                ("Quick Help", "Quick Help", "Close Quick Help"),
                                ("About", "About", "OK"),
                                ("Disclaimer", "Disclaimer", "OK")):
        opened = open_by_menu(application, item, title)
        check_named(opened, title)
        if title == "Today's Lucky No.":
            labels = [node.name for node in descendants(opened) if node.getRoleName() == "label"]
            assert any(re.fullmatch(r"[1-9]|[12][0-9]|3[0-6]", name) for name in labels), labels
        press(the(opened, "push button", button))
        gone(application, title)
        print(f"ok: '{item}' opened at once and its {button} closed it")


def test():
    application = program()
    main_window(application)
    calculator(application)
    information_windows(application)


if __name__ == "__main__":
    run(test)
