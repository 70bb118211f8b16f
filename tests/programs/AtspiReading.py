# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader reads of velmora-sim, asked through AT-SPI as a screen reader
asks: the description box's name, the result panel's label, the announcement that
each Next makes, and the connector's rows. Run by AtspiReadingTest.sh, on its own
virtual screen and session bus.

Usage: AtspiReading.py VELMORA_SIM WORK_DIR
"""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

WAIT_SECONDS = 10

# Titles with "&": a panel draws "&&" as one "&" and takes a lone "&" out.
STEP_FILE = (
    "#1\r\nFirst\r\nline\r\n"
    "#2\r\nData F0 && the upper lines\r\nline\r\n"
    "#3\r\nData 0&F\r\nline\r\n"
    "#4\r\nFourth\r\nline\r\n"
    "#5\r\n"
)
ANNOUNCED = ["Step 2: Data F0 & the upper lines", "Step 3: Data 0F"]

# The connector at step 3: data 0F, the lines reset otherwise, the device presenting
# the upper half of A5 while INIT is high.
PINS_AT_STEP_THREE = [
    "pin 1, STROBE, out, low",
    "pin 2, D0, out, high",
    "pin 3, D1, out, high",
    "pin 4, D2, out, high",
    "pin 5, D3, out, high",
    "pin 6, D4, out, low",
    "pin 7, D5, out, low",
    "pin 8, D6, out, low",
    "pin 9, D7, out, low",
    "pin 10, ACK, in, low",
    "pin 11, BUSY, in, high",
    "pin 12, PAPER END, in, low",
    "pin 13, SELECT, in, high",
    "pin 14, AUTOFEED, out, low",
    "pin 15, ERROR, in, high",
    "pin 16, INIT, out, high",
    "pin 17, SELECT IN, out, low",
]
# At the start the data lines are all low.
PINS_AT_START = (PINS_AT_STEP_THREE[:1] + [row.replace("high", "low") for row in PINS_AT_STEP_THREE[1:5]]
                 + PINS_AT_STEP_THREE[5:])

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what)
    return condition


def pump_until(done):
    """Runs the event loop until done() holds, at most WAIT_SECONDS; tells whether it
    came to hold."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + WAIT_SECONDS
    while not done():
        if time.monotonic() > deadline:
            return False
        while context.iteration(False):
            pass
        time.sleep(0.01)
    return True


def turn_screen_reader_on():
    """Says on the session bus that a screen reader runs, as Orca does; Qt then
    connects its AT-SPI bridge. The call starts the accessibility bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    value = GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True)))
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set", value, None,
                  Gio.DBusCallFlags.NONE, WAIT_SECONDS * 1000, None)


def children(element):
    return [element.get_child_at_index(index) for index in range(element.get_child_count())]


def descendants(element):
    for child in children(element):
        yield child
        yield from descendants(child)


def find(root, role, name):
    found = [e for e in descendants(root) if e.get_role() == role and e.get_name() == name]
    check(len(found) == 1, "one %s named %r, found %d" % (role.value_nick, name, len(found)))
    return found[0] if found else None


def targets(element, relation_type):
    found = []
    for relation in element.get_relation_set():
        if relation.get_relation_type() == relation_type:
            found += [relation.get_target(index) for index in range(relation.get_n_targets())]
    return found


def press(button):
    # Its successor, atspi_action_get_name, is hidden from Python behind Accessible's.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [button.get_action_name(index) for index in range(button.get_n_actions())]
    button.do_action(names.index("Press"))


def tree_text(element, depth=0):
    lines = ["%s[%s] %r" % ("  " * depth, element.get_role_name(), element.get_name())]
    for child in children(element):
        lines += tree_text(child, depth + 1)
    return lines


def the_application():
    desktop = Atspi.get_desktop(0)
    for application in children(desktop):
        if application is not None and application.get_name() == "Velmora" and application.get_child_count() == 2:
            return application
    return None


def check_main_window(main):
    description = find(main, Atspi.Role.TEXT, "Step description")
    if description:
        check(description.get_state_set().contains(Atspi.StateType.EDITABLE), "the description box is editable")
    label = find(main, Atspi.Role.LABEL, "Result:")
    labelled = targets(label, Atspi.RelationType.LABEL_FOR) if label else []
    check(len(labelled) == 1, '"Result:" labels one element, not %d' % len(labelled))
    if labelled:
        result = labelled[0]
        check(result.get_role() == Atspi.Role.LABEL, "the result panel is a text element")
        check([t.get_name() for t in targets(result, Atspi.RelationType.LABELLED_BY)] == ["Result:"],
              'the result panel is labelled by "Result:"')


def check_connector(simulator, expected):
    connector = next(e for e in descendants(simulator) if (e.get_name() or "").startswith("Connector on "))
    print("\n".join(tree_text(connector)))
    rows = children(connector)
    check([row.get_name() for row in rows] == expected, "the connector reads a pin a line, in pin order")
    check(all(row.get_role() == Atspi.Role.LABEL for row in rows), "every row is a text element, no filler")


def check_no_cell_named_after_its_group(simulator):
    for group in descendants(simulator):
        if group.get_role() != Atspi.Role.PANEL:
            continue
        named_after = [c.get_role_name() for c in children(group) if c.get_name() == group.get_name()]
        check(not named_after, "no element in %r is named after it: %s" % (group.get_name(), named_after))


def main():
    sim, work_dir = sys.argv[1], sys.argv[2]
    with open(work_dir + "/text.txt", "w", newline="") as step_file:
        step_file.write(STEP_FILE)
    turn_screen_reader_on()

    # What a screen reader hears unasked: a notification becoming showing. Listened
    # for before the program starts, so that its bridge sends these events at once.
    announced = []

    def on_showing(event):
        if event.detail1 == 1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            announced.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")

    program = subprocess.Popen([sim], cwd=work_dir)
    try:
        if not check(pump_until(lambda: the_application() is not None), "the program is on the accessibility bus"):
            return 1
        application = the_application()
        frames = {frame.get_name(): frame for frame in children(application)}
        main_window, simulator = frames["Velmora"], frames["Simulated programmer"]

        check_main_window(main_window)
        check_connector(simulator, PINS_AT_START)

        next_button = find(main_window, Atspi.Role.PUSH_BUTTON, "Next")
        for count in range(1, len(ANNOUNCED) + 1):
            press(next_button)
            check(pump_until(lambda: len(announced) >= count), "an announcement after Next number %d" % count)
        print("announced: %r" % announced)
        check(announced == ANNOUNCED, "Next announces the step and its title, and nothing else does: %r" % announced)

        check_connector(simulator, PINS_AT_STEP_THREE)
        check_no_cell_named_after_its_group(simulator)

        press(find(main_window, Atspi.Role.PUSH_BUTTON, "Quit"))
        try:
            check(program.wait(WAIT_SECONDS) == 0, "the program ends normally at Quit")
        except subprocess.TimeoutExpired:
            check(False, "the program ends within %d s of Quit" % WAIT_SECONDS)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
