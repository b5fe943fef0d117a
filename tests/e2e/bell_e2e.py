"""The beep as a user hears it: on Wayland, which has no bell, the desktop's bell sound reaches
the sound server; on X the X bell rings and no sound is played besides. Clear, which beeps, is
pressed through the accessibility bus.

Usage: bell_e2e.py wayland|xcb|wayland-silent RECORDING_FILE
"""

import array
import ctypes
import os
import sys

from atspi_client import (Failure, press, program, run, text_of, the, type_into, wait_for,
                          window)

SAMPLE_RATE = 44100
BYTES_A_SECOND = 2 * SAMPLE_RATE
# Louder than the null sink's silence and any rounding in it.
AUDIBLE = 1000


def recorded(path):
    with open(path, "rb") as recording:
        return recording.read()


def loudest(samples):
    values = array.array("h")
    values.frombytes(samples[: len(samples) - len(samples) % 2])
    return max((abs(value) for value in values), default=0)


class XBellListener:
    """Hears the X server's bell through XKB's bell notifications."""

    XKB_USE_CORE_KEYBOARD = 0x0100
    XKB_BELL_NOTIFY = 8
    XKB_BELL_NOTIFY_MASK = 1 << 8

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot open the X display to listen for the bell")
        opcode, event_base, error_base = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        major, minor = ctypes.c_int(1), ctypes.c_int(0)
        self.x11.XkbQueryExtension.argtypes = [ctypes.c_void_p] + [ctypes.POINTER(ctypes.c_int)] * 5
        if not self.x11.XkbQueryExtension(self.display, ctypes.byref(opcode),
                                          ctypes.byref(event_base), ctypes.byref(error_base),
                                          ctypes.byref(major), ctypes.byref(minor)):
            raise Failure("the X server has no XKB")
        self.event_base = event_base.value
        self.x11.XkbSelectEvents.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_ulong,
                                             ctypes.c_ulong]
        self.x11.XkbSelectEvents(self.display, self.XKB_USE_CORE_KEYBOARD,
                                 self.XKB_BELL_NOTIFY_MASK, self.XKB_BELL_NOTIFY_MASK)
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x11.XSync(self.display, 0)
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]

    def rang(self):
        """Whether the bell rang since the last call."""
        event = ctypes.create_string_buffer(192)
        heard = False
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, event)
            kind = int.from_bytes(event.raw[0:4], "little")
            xkb_kind = int.from_bytes(event.raw[40:44], "little")
            if kind == self.event_base and xkb_kind == self.XKB_BELL_NOTIFY:
                heard = True
        return heard


def without_sound_server(main):
    """Clear beeps into nothing, at once, and the program draws on."""
    games = the(main, "text", "Number of Games")
    type_into(games, "15")
    for _ in range(3):
        took = press(the(main, "push button", "Clear"))
        assert took < 1, f"Clear held its caller for {took:.1f} s"
    wait_for(lambda: text_of(games) == "", "Clear to empty the boxes")
    type_into(games, "1")
    type_into(the(main, "text", "Pick how many Numbers"), "3")
    type_into(the(main, "text", "From a total of how many Numbers"), "9")
    press(the(main, "radio button", "No"))
    wait_for(lambda: the(main, "radio button", "No").getState().contains(
        __import__("pyatspi").STATE_CHECKED), "No to be chosen")
    press(the(main, "push button", "Draw"))
    row = the(main, "text", "Result row 1")
    wait_for(lambda: text_of(row), "a game to be drawn")
    print(f"ok: without a sound server Clear returned at once and Draw gave '{text_of(row)}'")


def test():
    mode, recording = sys.argv[1], sys.argv[2]
    platform = mode.removesuffix("-silent")
    application = program()
    main = window(application, "Brelvane")
    if mode.endswith("-silent"):
        without_sound_server(main)
        return
    clear = the(main, "push button", "Clear")
    bell = XBellListener() if platform == "xcb" else None

    # Half a second of what the sink plays while nothing beeps: silence.
    wait_for(lambda: len(recorded(recording)) > BYTES_A_SECOND // 2, "the sink to be recorded")
    before = len(recorded(recording))
    quiet = loudest(recorded(recording))
    assert quiet < AUDIBLE, f"the sink is not silent before the beep ({quiet})"
    if bell is not None:
        assert not bell.rang(), "the X bell rang before the beep"

    press(clear)
    # Two and a half seconds of recording: the bell sound lasts about half a second.
    wait_for(lambda: len(recorded(recording)) > before + 5 * BYTES_A_SECOND // 2,
             "two and a half seconds of recording")
    after = recorded(recording)[before:]
    sound = loudest(after)
    if platform == "wayland":
        assert sound >= AUDIBLE, f"no bell heard on Wayland (loudest sample {sound})"
        print(f"ok: on Wayland, Clear played the bell sound (loudest sample {sound})")
    else:
        assert bell.rang(), "the X bell did not ring"
        assert sound < AUDIBLE, f"a sound played besides the X bell ({sound})"
        print("ok: on X, Clear rang the X bell and played nothing besides")


if __name__ == "__main__":
    os.environ.setdefault("PYTHONUNBUFFERED", "1")
    run(test)
