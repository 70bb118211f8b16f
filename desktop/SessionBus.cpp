// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/SessionBus.h"

#include <QByteArray>
#include <QtGlobal>

// The one file that asks the system about the user bus's socket.
#include <sys/stat.h>
#include <unistd.h>

namespace {
// libdbus takes $XDG_RUNTIME_DIR/bus where it is a socket (not a link to one) owned by
// this user: the same test here, so that the bus is hidden exactly where libdbus would
// autolaunch one.
bool HasUserBus()
{
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    if (runtimeDir.isEmpty())
        return false;
    const QByteArray socket = runtimeDir + "/bus";
    struct stat status {};
    return ::lstat(socket.constData(), &status) == 0 && S_ISSOCK(status.st_mode) && status.st_uid == ::getuid();
}
} // namespace

void PreventSessionBusAutolaunch()
{
    // The program takes no configuration from its environment: it reads these two
    // variables only to tell whether libdbus would autolaunch, which libdbus does when
    // the address is unset or empty and there is no user bus.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || HasUserBus())
        return;
    // In that case alone the libraries (libdbus for Qt, GLib under a GTK theme) are
    // given an address of no known transport: they report "Unknown address type" and,
    // having an address, never fall back to autolaunching. Velmora starts no other
    // program, so no child inherits the value.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
