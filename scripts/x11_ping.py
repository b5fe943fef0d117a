#!/usr/bin/python3
"""Asks a program on an X server whether it is idle, the way a window manager asks whether a
window is responding: with _NET_WM_PING, which the program answers from its event loop.

As a command: x11_ping.py WINDOW [TIMEOUT_SECONDS] waits until the program owning the window is
idle, having handled every event sent to it before; exits 1 if it is not within the timeout.
"""

import sys
import time

from Xlib import X, display, protocol

# Qt answers a ping as soon as it reads it, before it delivers the input events read with it;
# the program is idle once a few pings in a row come back this fast: the events, and the
# repaints and other work they set off, are done.
IDLE_ANSWER_S = 0.02
IDLE_ANSWERS = 3


class Pinger:
    def __init__(self, connection, window):
        self.display = connection
        self.window = window
        root = connection.screen().root
        # The answer goes to the root window, for clients that watch its structure.
        root.change_attributes(event_mask=X.StructureNotifyMask)
        self.wm_protocols = connection.intern_atom("WM_PROTOCOLS")
        self.ping = connection.intern_atom("_NET_WM_PING")
        self.stamp = 1

    def answered(self, timeout):
        """Waits for one answer; False if none came within the timeout."""
        self.stamp += 1
        message = protocol.event.ClientMessage(
            window=self.window, client_type=self.wm_protocols,
            data=(32, [self.ping, self.stamp, self.window.id, 0, 0]))
        self.window.send_event(message, event_mask=0)
        self.display.flush()
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if not self.display.pending_events():
                time.sleep(0.001)
                continue
            event = self.display.next_event()
            if (event.type == X.ClientMessage and event.client_type == self.wm_protocols
                    and event.data[1][0] == self.ping and event.data[1][1] == self.stamp):
                return True
        return False

    def settled(self, timeout):
        """Waits until the program is idle; False if it was not within the timeout."""
        deadline = time.monotonic() + timeout
        quick = 0
        while quick < IDLE_ANSWERS:
            asked = time.monotonic()
            if asked > deadline or not self.answered(deadline - asked):
                return False
            quick = quick + 1 if time.monotonic() - asked < IDLE_ANSWER_S else 0
        return True


def main():
    connection = display.Display()
    window = connection.create_resource_object("window", int(sys.argv[1], 0))
    timeout = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    return 0 if Pinger(connection, window).settled(timeout) else 1


if __name__ == "__main__":
    sys.exit(main())
