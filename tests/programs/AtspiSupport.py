# SPDX-FileCopyrightText: 2026 The Velmora project
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen reader checks share: asking through AT-SPI as a screen reader asks,
on the session bus that the check runs on, and noting what fails."""

import subprocess
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

WAIT_SECONDS = 10

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what)
    return condition


def pump_until(done, seconds=WAIT_SECONDS):
    """Runs the event loop until done() holds, at most the seconds given; tells whether
    it came to hold."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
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


def application_named(name, frames):
    """The application of that name on the accessibility bus with that many frames, or
    None."""
    desktop = Atspi.get_desktop(0)
    for application in children(desktop):
        if application is not None and application.get_name() == name and application.get_child_count() == frames:
            return application
    return None


def check_ends_normally(program, after):
    try:
        check(program.wait(WAIT_SECONDS) == 0, "the program ends normally at " + after)
    except subprocess.TimeoutExpired:
        check(False, "the program ends within %d s of %s" % (WAIT_SECONDS, after))


def end(program):
    """Ends the program where it still runs."""
    if program.poll() is None:
        program.kill()
        program.wait()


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
