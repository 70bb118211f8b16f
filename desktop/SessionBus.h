// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps libdbus from starting a session bus of its own when the desktop has none: on
// an X display without one, libdbus "autolaunches" a bus (dbus-launch, a dbus-daemon
// that outlives the program, a file under ~/.dbus). A bus that the session has (named
// by DBUS_SESSION_BUS_ADDRESS, or the user bus at $XDG_RUNTIME_DIR/bus) is left for Qt
// to find, so that accessibility keeps working there. Call it before the QApplication
// is made, while the program has one thread.
void PreventSessionBusAutolaunch();
