// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/GraphicalDesktop.h"
#include "device/DeviceCatalog.h"
#include "hardware/InstalledBus.h"
#include "hardware/SimulatedBus.h"
#include "pins/LoopbackCommand.h"
#include "pins/PinsApplication.h"
#include "pins/PinsCommandLine.h"
#include "pins/PortChoice.h"
#include "process/OutputText.h"
#include "process/StandardDescriptors.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// The window on the machine's ports, at the first row that velmora-ports finds usable;
// where none is, at the first row, whose refusal the window then shows.
int RunOnSystemPorts()
{
    const SystemSources sources;
    const PortRows rows = MenuPortRows(ParportDirectory(sources.procRoot, sources.devRoot, sources.inspectNode).ports());
    std::size_t first = 0;
    try {
        const PortRow usable = FirstUsableRow(rows, sources);
        first = static_cast<std::size_t>(std::find(rows.begin(), rows.end(), usable) - rows.begin());
    } catch (const std::runtime_error&) {
    }
    InstalledBus<SystemPortBus> ports(rows, sources);
    PinsApplication pins(rows, first, [&ports] { ports.bus.release(); });
    return pins.exec();
}

// The window on a simulated port with the catalog's device on LPT1.
int RunSimulated(const std::string& device)
{
    InstalledBus<SimulatedBus> port;
    const auto attached = AttachCatalogDevice(device, port.bus, TableRow(1).base);
    PinsApplication pins(PortTable(), 0, {});
    return pins.exec();
}
} // namespace

int main(int argc, char* argv[])
{
    OpenClosedStandardDescriptors();
    ReportClosedPipes();
    // The command line first, before any Qt object: --help, --version, --loopback and a
    // wrong command line end here, without a display.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto status = RunWithoutWindow(arguments, SystemSources(), SystemPortOpeners(), std::cout, std::cerr))
        return *status;
    const PinsCommand command = ParsePinsCommandLine(arguments);
    if (!PrepareGraphicalDesktop("velmora-pins"))
        return EXIT_FAILURE;
    // Qt sees the program name alone, so none of its own options (-reverse, -style,
    // ...) can change the program.
    int programNameOnly = 1;
    QApplication application(programNameOnly, argv);
    PresentPinsApplication();
    return command.simulated ? RunSimulated(*command.simulated) : RunOnSystemPorts();
}
