// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/LoopbackCommand.h"

#include "device/DeviceCatalog.h"
#include "hardware/Fault.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "hardware/SimulatedBus.h"
#include "pins/DeferredStopSignals.h"
#include "pins/LoopbackCheck.h"
#include "pins/LoopbackReport.h"
#include "pins/PortChoice.h"
#include "process/OutputText.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"

#include <string_view>

namespace {
constexpr const char* Program = "velmora-pins: ";

int Print(std::ostream& out, std::ostream& err, std::string_view what, std::string_view text, int status)
{
    return WriteText(out, err, "velmora-pins", what, text, status);
}

struct Checked {
    std::string port; // which port, in words
    LoopbackResult result;
};

// The check on the row's port of the bus, installed for it alone. The lines are reset
// by the check itself; the bus gives the port back when it ends.
LoopbackResult CheckRow(PortBus& bus, const PortRow& row)
{
    // The bus and the port base must both be in place before the check starts, since it reaches
    // the port through PortIn, PortOut and PortSet alone.
    const ScopedPortBus installed(&bus);
    SetPortSet(row.base);
    return RunLoopbackCheck();
}

Checked CheckSimulated(const PinsCommand& command)
{
    // The row is looked up in the built-in port table, not among this system's ports; without a
    // ROW it is table row 1.
    const PortRow row = command.row ? RowCaptioned(*command.row, PortTable()) : TableRow(1);
    // Declared before the device, so that the device is destroyed first, while the bus it was
    // attached to still exists.
    SimulatedBus bus;
    const auto device = AttachCatalogDevice(*command.simulated, bus, row.base);
    return {row.caption + ", simulated: " + CatalogEntryNamed(*command.simulated)->description, CheckRow(bus, row)};
}

Checked CheckSystemPort(const PinsCommand& command, const SystemSources& sources, const PortOpeners& openers)
{
    const ParportDirectory directory(sources.procRoot, sources.devRoot, sources.inspectNode);
    const PortRows rows = MenuPortRows(directory.ports());
    // The row is settled before signals are held and the bus is made, so a ROW that names no row
    // ends the command with no port touched.
    const PortRow row = command.row ? NamedRow(*command.row, rows, directory) : FirstUsableRow(rows, sources);
    // Must stay above the bus: locals are destroyed in reverse order, so the bus gives the port
    // back before a noted signal is raised again. Where that signal's action ends the program, it
    // does so here, and no report is printed.
    const DeferredStopSignals held;
    SystemPortBus bus(rows, sources, openers);
    return {row.caption, CheckRow(bus, row)};
}

std::string ReportText(const Checked& checked)
{
    return "Port: " + checked.port + '\n' + LoopbackReportText(checked.result);
}
} // namespace

std::optional<int> RunWithoutWindow(const std::vector<std::string>& arguments, const SystemSources& sources,
                                    const PortOpeners& openers, std::ostream& out, std::ostream& err)
{
    PinsCommand command;
    try {
        command = ParsePinsCommandLine(arguments);
    } catch (const CommandLineError& error) {
        err << Program << error.what() << '\n' << PinsUsage();
        return 2;
    }
    switch (command.action) {
    case PinsCommand::Action::Help:
        return Print(out, err, "the help", PinsHelp(), 0);
    case PinsCommand::Action::Version:
        return Print(out, err, "the version", "velmora-pins " VELMORA_VERSION "\n", 0);
    case PinsCommand::Action::Loopback:
        return RunLoopbackCommand(command, sources, openers, out, err);
    // The one action that leaves the switch: the empty result tells the caller to open the window.
    case PinsCommand::Action::Window:
        break;
    }
    return std::nullopt;
}

int RunLoopbackCommand(const PinsCommand& command, const SystemSources& sources, const PortOpeners& openers,
                       std::ostream& out, std::ostream& err)
{
    try {
        // The bus is gone once this returns, so the port is not held while the report is written.
        const Checked checked =
            command.simulated ? CheckSimulated(command) : CheckSystemPort(command, sources, openers);
        return Print(out, err, "the report", ReportText(checked), LoopbackExitStatus(checked.result));
    } catch (const CommandLineError& error) {
        // The command line was parsed before, but whether its ROW names a row only shows at the
        // lookup, so the usage text and status 2 are needed here too.
        err << Program << error.what() << '\n' << PinsUsage();
        return 2;
    } catch (const Fault& fault) {
        // The details get a line of their own, and no blank line appears where there are none.
        err << Program << fault.what() << (fault.details().empty() ? "" : "\n" + fault.details()) << '\n';
        return 1;
    } catch (const std::exception& error) {
        err << Program << error.what() << '\n';
        return 1;
    }
}
