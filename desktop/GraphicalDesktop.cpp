// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/GraphicalDesktop.h"

#include "desktop/RuntimeFolder.h"
#include "desktop/SessionBus.h"

#include <QtGlobal>

#include <cstdio>

namespace {
bool FindGraphicalDesktop(const char* program)
{
    // The program takes no configuration from its environment: it reads these only to
    // tell whether Qt would find a display, as Qt itself reads them.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    std::fprintf(stderr, "%s: needs a graphical desktop, and none is set (DISPLAY and WAYLAND_DISPLAY are unset)\n",
                 program);
    return false;
}
} // namespace

bool PrepareGraphicalDesktop(const char* program)
{
    if (!FindGraphicalDesktop(program))
        return false;
    PreventSessionBusAutolaunch();
    KeepQtFromMakingARuntimeFolder();
    return true;
}
