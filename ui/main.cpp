// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/GraphicalDesktop.h"
#include "hardware/InstalledBus.h"
#include "process/StandardDescriptors.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"
#include "ui/ApplicationStart.h"

#include <QApplication>

#include <cstdlib>

int main(int, char* argv[])
{
    OpenClosedStandardDescriptors();
    if (!PrepareGraphicalDesktop("velmora"))
        return EXIT_FAILURE;
    // The program takes no command line: Qt sees the program name alone, so none of
    // its own options (-reverse, -style, ...) can change the program.
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    // The kernel's card ports join the menu once, before the window first shows.
    const PortRows rows = MenuPortRows(ParportDirectory().ports());
    const InstalledBus<SystemPortBus> ports(rows);
    return RunApplication(application, rows);
}
