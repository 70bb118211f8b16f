// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/GraphicalDesktop.h"
#include "device/SimulatedProgrammer.h"
#include "hardware/InstalledBus.h"
#include "hardware/PortTable.h"
#include "hardware/SimulatedBus.h"
#include "hardware/TimerCount.h"
#include "process/StandardDescriptors.h"
#include "sim/ProgrammerWindow.h"
#include "ui/ApplicationStart.h"
#include "ui/Hauptunit.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

// Velmora on a simulated port with the programmer device on LPT1, and the device's
// own window beside the main window.
int main(int, char* argv[])
{
    OpenClosedStandardDescriptors();
    if (!PrepareGraphicalDesktop("velmora-sim"))
        return EXIT_FAILURE;
    // The program takes no command line: Qt sees the program name alone, so none of
    // its own options (-reverse, -style, ...) can change the program.
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    InstalledBus<SimulatedBus> port;
    SimulatedProgrammer programmer(port.bus, TableRow(1).base, MonotonicNow);
    std::unique_ptr<ProgrammerWindow> device;
    return RunApplication(application, PortTable(), [&](TMain& main) {
        // The simulator has a desktop entry of its own, which its windows belong to.
        QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_SIM_DESKTOP_ID));
        device = std::make_unique<ProgrammerWindow>(programmer);
        device->followSteps(main);
        device->showBeside(main);
    });
}
