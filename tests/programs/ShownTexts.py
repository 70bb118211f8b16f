# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""The texts that a window shows, found through AT-SPI as a screen reader finds them:
each label, panel and text box of the window titled TITLE that is on the screen and
has a name, one a line as "X Y WIDTH HEIGHT NAME": its place on the screen less LEFT
and TOP (the corner of a screenshot), cut to the window's. The connector's pins and
the status lamps, which read as "pin 2, D0, out, high", are pictures, not texts, and
are left out. Fails when no such window comes within the wait.

With --screen-reader-on, says on the session bus that a screen reader runs instead:
the Qt programs started after that connect their AT-SPI bridge.

Usage: ShownTexts.py TITLE LEFT TOP | ShownTexts.py --screen-reader-on
"""

import re
import sys

from AtspiSupport import Atspi, WAIT_SECONDS, children, descendants, pump_until, turn_screen_reader_on

TEXT_ROLES = {Atspi.Role.LABEL, Atspi.Role.STATIC, Atspi.Role.TEXT}
PIN_READING = re.compile(r"^pin \d+, [^,:]+, (in|out|ground)\b")


def showing(element):
    return element.get_state_set().contains(Atspi.StateType.SHOWING)


def window_titled(title):
    for application in children(Atspi.get_desktop(0)):
        for window in children(application) if application is not None else []:
            if window is not None and window.get_name() == title and showing(window):
                return window
    return None


def screen_rect(element):
    extents = element.get_extents(Atspi.CoordType.SCREEN)
    return extents.x, extents.y, extents.x + extents.width, extents.y + extents.height


def cut(rect, bounds):
    left, top = max(rect[0], bounds[0]), max(rect[1], bounds[1])
    right, bottom = min(rect[2], bounds[2]), min(rect[3], bounds[3])
    return (left, top, right, bottom) if left < right and top < bottom else None


def shown_texts(window):
    """(rect, name) of each text the window shows, top to bottom."""
    bounds = screen_rect(window)
    texts = []
    for element in descendants(window):
        name = " ".join((element.get_name() or "").split())
        if element.get_role() not in TEXT_ROLES or not name or PIN_READING.match(name) or not showing(element):
            continue
        rect = cut(screen_rect(element), bounds)
        if rect:
            texts.append((rect, name))
    return sorted(texts, key=lambda text: (text[0][1], text[0][0]))


def main():
    if sys.argv[1:] == ["--screen-reader-on"]:
        turn_screen_reader_on()
        return 0
    title, left, top = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    found = []
    if not pump_until(lambda: found.append(window_titled(title)) or found[-1]):
        print("ShownTexts.py: no window titled %r on the screen within %d s" % (title, WAIT_SECONDS), file=sys.stderr)
        return 1
    for (x, y, right, bottom), name in shown_texts(found[-1]):
        print(x - left, y - top, right - x, bottom - y, name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
