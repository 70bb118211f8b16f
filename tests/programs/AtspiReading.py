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

from AtspiSupport import (Atspi, application_named, check, check_ends_normally, children, descendants, end,
                          failures, find, press, pump_until, tree_text, turn_screen_reader_on)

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


def targets(element, relation_type):
    found = []
    for relation in element.get_relation_set():
        if relation.get_relation_type() == relation_type:
            found += [relation.get_target(index) for index in range(relation.get_n_targets())]
    return found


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
        if not check(pump_until(lambda: application_named("Velmora", 2) is not None),
                     "the program is on the accessibility bus"):
            return 1
        application = application_named("Velmora", 2)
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
        check_ends_normally(program, "Quit")
    finally:
        end(program)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
