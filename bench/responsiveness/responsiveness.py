#!/usr/bin/python3
"""How soon the real program answers after a big paste, on an X server.

Pastes megabytes of digits and of random text into the boxes of the main window and the
calculator, then clicks Draw, Copy, Clear and Calculate and moves the focus, and times each
action from the input event until the program answers a _NET_WM_PING: the question a window
manager asks before it calls a window "not responding". Each time is compared with the same
action while every box is empty. Prints a table; it measures, it does not fail.

Runs inside the session that responsiveness.sh starts (DISPLAY set, the program shown).
"""

import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
from x11_ping import Pinger  # noqa: E402

# A program that never settles (a box repainting for longer than its cursor blinks) is given up
# on after this long, and the time shown as at least this.
SETTLE_LIMIT_S = 60


def design_positions(path):
    """scripts/design-positions.txt as {"Form1.Text1": (left, top, width, height)} in pixels."""
    table = {}
    with open(path, encoding="utf-8") as source:
        for line in source:
            if line.strip() and not line.startswith("#"):
                window, control, *geometry = line.split()
                table[f"{window}.{control}"] = tuple(int(v) for v in geometry)
    return table


class Session:
    def __init__(self, positions, pid):
        self.pid = pid
        self.display = display.Display()
        self.root = self.display.screen().root
        self.positions = positions
        self.main_client_height = positions["Form1.client"][3]
        self.main = self.find_window("Brelvane")
        self.pinger = Pinger(self.display, self.main)

    def find_window(self, caption, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                    f"^{caption}$"], capture_output=True, text=True).stdout.split()
            if found:
                return self.display.create_resource_object("window", int(found[0]))
            time.sleep(0.05)
        raise RuntimeError(f"no window named {caption}")

    def settled(self):
        """Waits until the program is idle, or gives up after SETTLE_LIMIT_S."""
        self.pinger.settled(SETTLE_LIMIT_S)

    def cpu_seconds(self):
        with open(f"/proc/{self.pid}/stat", encoding="ascii") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def timed(self, action):
        """Milliseconds from an action's input events until the program is idle again."""
        started = time.perf_counter()
        action()
        self.display.sync()
        self.settled()
        return (time.perf_counter() - started) * 1000

    def client_origin(self, window):
        origin = window.translate_coords(self.root, 0, 0)
        return -origin.x, -origin.y

    def click(self, control, window=None):
        window = window or self.main
        left, top, width, height = self.positions[control]
        x, y = left + width // 2, top + height // 2
        if control.startswith("Form1."):
            y += window.get_geometry().height - self.main_client_height
        origin_x, origin_y = self.client_origin(window)
        xtest.fake_input(self.display, X.MotionNotify, x=origin_x + x, y=origin_y + y)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        xtest.fake_input(self.display, X.ButtonRelease, 1)

    def key(self, name, *modifiers):
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        for modifier in codes:
            xtest.fake_input(self.display, X.KeyPress, modifier)
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        for modifier in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, modifier)


def random_text(size, seed):
    """Mixed scripts: Latin, digits, Greek, Cyrillic, Arabic, Hebrew, CJK, combining marks."""
    generator = random.Random(seed)
    ranges = [(0x20, 0x7E), (0x30, 0x39), (0x391, 0x3C9), (0x410, 0x44F), (0x627, 0x64A),
              (0x5D0, 0x5EA), (0x4E00, 0x4FFF), (0x300, 0x36F)]
    pieces, length = [], 0
    while length < size:
        low, high = generator.choice(ranges)
        piece = "".join(chr(generator.randint(low, high)) for _ in range(64))
        pieces.append(piece)
        length += len(piece.encode("utf-8"))
    return "".join(pieces).encode("utf-8")[:size].decode("utf-8", "ignore")


def median_ms(session, action, runs):
    return statistics.median(session.timed(action) for _ in range(runs))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--positions", required=True)
    parser.add_argument("--pid", type=int, required=True, help="the program's process")
    parser.add_argument("--sizes", default="1,10", help="megabytes, comma-separated")
    parser.add_argument("--main-boxes", default="Text1,Text2,Text3,Text19,Text4")
    parser.add_argument("--calculator-boxes", default="Text1,Text2")
    parser.add_argument("--runs", type=int, default=3)
    arguments = parser.parse_args()

    session = Session(design_positions(arguments.positions), arguments.pid)
    scratch = tempfile.mkdtemp()
    contents = []
    for megabytes in (int(v) for v in arguments.sizes.split(",")):
        size = megabytes * 1024 * 1024
        contents.append((f"{megabytes} MB digits", "9" * size))
        contents.append((f"{megabytes} MB random text", random_text(size, megabytes)))

    def paste(control, window=None):
        session.click(control, window)
        session.display.sync()
        session.settled()

        def action():
            session.key("a", "Control_L")
            session.key("v", "Control_L")
        return action

    def offer(text):
        path = os.path.join(scratch, "paste")
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        # xclip takes the clipboard from a background child that lives until the X server ends,
        # and then complains on stderr that its connection broke.
        subprocess.run(["xclip", "-selection", "clipboard", "-i", path], check=True,
                       stderr=subprocess.DEVNULL)
        # Wait until that child answers.
        for _ in range(100):
            owner = subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"],
                                   capture_output=True, text=True)
            if owner.returncode == 0 and "UTF8_STRING" in owner.stdout:
                return
            time.sleep(0.05)
        raise RuntimeError("xclip did not take the clipboard")

    rows = []

    def measure(where, form, boxes, actions, window=None):
        """Each action with every box empty, then after each content is pasted into each box."""
        baseline = {}
        for name, action in actions:
            session.click(f"{form}.Text1", window)
            session.settled()
            baseline[name] = median_ms(session, action, arguments.runs)
        rows.append((where, "all empty", None, baseline))
        for box in boxes.split(","):
            for label, text in contents:
                offer(text)
                cpu = session.cpu_seconds()
                pasted = session.timed(paste(f"{form}.{box}", window))
                cpu = session.cpu_seconds() - cpu
                times = {}
                for name, action in actions:
                    if name != "Clear":
                        session.click(f"{form}.{box}", window)
                        session.settled()
                    times[name] = session.timed(action)
                rows.append((f"{where.split()[0]} {box}", label, pasted, times))
                print(f"{where} {box}, {label}: paste {pasted:.0f} ms ({cpu:.2f} s of CPU), "
                      + ", ".join(f"{k} {v:.0f} ms" for k, v in times.items()), file=sys.stderr)

    session.click("Form1.Option3")  # Yes: the favourite box is read too
    session.settled()
    measure("main window", "Form1", arguments.main_boxes,
            [("focus (Tab)", lambda: session.key("Tab")),
             ("Draw", lambda: session.click("Form1.Command1")),
             ("Copy", lambda: session.click("Form1.Command3")),
             ("Clear", lambda: session.click("Form1.Command2"))])

    session.key("p", "Alt_L")
    session.settled()
    calculator = session.find_window("Probability Calculator")
    measure("calculator", "Form6", arguments.calculator_boxes,
            [("focus (Tab)", lambda: session.key("Tab")),
             ("Calculate", lambda: session.click("Form6.Command1", calculator)),
             ("Clear", lambda: session.click("Form6.Command2", calculator))],
            calculator)

    print("Answer times in ms, from the input event to the program's answer to a ping;")
    print("targets: each action within 100 ms of the same action with every box empty,")
    print("a paste of 1 MB within 1000 ms and of 10 MB within 5000 ms.")
    header = f"{'box':<18} {'contents':<22} {'paste':>8}"
    for name in ["focus (Tab)", "Draw", "Copy", "Calculate", "Clear"]:
        header += f" {name:>11}"
    print(header)
    baselines = {rows[0][0]: rows[0][3]}
    slow = 0
    for where, label, pasted, times in rows:
        window = "main window" if where.startswith("main") else "calculator"
        if label == "all empty":
            baselines[window] = times
        line = f"{where:<18} {label:<22} {'' if pasted is None else f'{pasted:.0f}':>8}"
        for name in ["focus (Tab)", "Draw", "Copy", "Calculate", "Clear"]:
            if name not in times:
                line += f" {'':>11}"
                continue
            mark = ""
            if label != "all empty" and times[name] > baselines[window][name] + 100:
                mark, slow = "!", slow + 1
            line += f" {times[name]:>10.0f}{mark or ' '}"
        if pasted is not None:
            limit = 1000 if label.startswith("1 ") else 5000
            if pasted > limit:
                line += "  paste over target"
                slow += 1
        print(line)
    print(f"{slow} over target (marked !)" if slow else "every time within its target")


if __name__ == "__main__":
    main()
