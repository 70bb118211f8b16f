# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""velmora-pins walked with the keyboard alone and read through AT-SPI, as a screen
reader user meets it: Tab comes to the connector's pin 1, Left to pin 2, Space turns it
round; then the data byte reads 01, pin 2 reads high as the port gives it back, and pin
15, which the simulated loopback plug's wire from pin 2 drives, reads high. Run by
PinsAtspiTest.sh on its own virtual screen and session bus.

Usage: PinsAtspi.py VELMORA_PINS WORK_DIR
"""

import subprocess
import sys
import time

from AtspiSupport import (Atspi, application_named, check, check_ends_normally, descendants, end, failures,
                          pump_until, turn_screen_reader_on)


def focused(root):
    for element in descendants(root):
        if element.get_state_set().contains(Atspi.StateType.FOCUSED):
            return element
    return None


def focused_name(root):
    element = focused(root)
    return element.get_name() if element is not None else ""


def named(root, prefix):
    """The elements whose name starts with prefix."""
    return [e for e in descendants(root) if (e.get_name() or "").startswith(prefix)]


def text_of(element):
    return Atspi.Text.get_text(element, 0, Atspi.Text.get_character_count(element))


def key(name):
    """Presses the key as a keyboard does, into the window that has the focus."""
    subprocess.run(["xdotool", "key", name], check=True)


def main():
    pins = sys.argv[1]
    turn_screen_reader_on()

    # When each name change reaches a screen reader: listened for before the program
    # starts, so that its bridge sends these events at once.
    renamed = {}

    def on_name(event):
        renamed.setdefault(event.source.get_name(), time.monotonic())

    listener = Atspi.EventListener.new(on_name)
    listener.register("object:property-change:accessible-name")
    program = subprocess.Popen([pins, "--simulated", "norton"])
    try:
        if not check(pump_until(lambda: application_named("Velmora pins", 1) is not None),
                     "velmora-pins is on the accessibility bus"):
            return 1
        window = application_named("Velmora pins", 1).get_child_at_index(0)
        check(pump_until(lambda: named(window, "LPT1 @378: the inputs are read ")), "LPT1 is in use")
        window_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^Velmora pins$"], check=True,
                                   capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)

        for _ in range(20):
            if focused_name(window).startswith("pin 1, "):
                break
            before = focused_name(window)
            key("Tab")
            pump_until(lambda: focused_name(window) != before, 2)
        check(focused_name(window).startswith("pin 1, STROBE, out, "), "Tab comes to pin 1: %r" % focused_name(window))
        key("Left")
        check(pump_until(lambda: focused_name(window) == "pin 2, D0, out, low"),
              "Left goes to pin 2, which is low: %r" % focused_name(window))

        pressed = time.monotonic()
        key("space")
        check(pump_until(lambda: focused_name(window) == "pin 2, D0, out, high"),
              "Space turns pin 2 high as it reads back: %r" % focused_name(window))
        data = [e for e in descendants(window) if e.get_role() == Atspi.Role.SPIN_BUTTON and e.get_name() == "Data:"]
        check(len(data) == 1 and pump_until(lambda: text_of(data[0]) == "0x01"),
              "the data byte reads 0x01: %r" % [text_of(e) for e in data])
        check(pump_until(lambda: "pin 15, ERROR, in, high" in renamed), "the plug brings pin 2 back on pin 15")
        check(named(window, "pin 15, ERROR, in, high"), "pin 15 reads high")
        if "pin 15, ERROR, in, high" in renamed:
            print("a screen reader heard pin 15 high %.0f ms after Space was pressed"
                  % ((renamed["pin 15, ERROR, in, high"] - pressed) * 1000))

        key("ctrl+q")
        check_ends_normally(program, "Ctrl+Q")
    finally:
        end(program)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
