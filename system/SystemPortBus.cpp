// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/SystemPortBus.h"

#include "hardware/Fault.h"
#include "hardware/PortRegisters.h"
#include "hardware/PortSet.h"
#include "system/ParportDirectory.h"
#include "system/PortDiagnosis.h"
#include "system/PortFailure.h"
#include "system/PortRoute.h"
#include "system/PpdevPort.h"

namespace {
std::unique_ptr<PortBus> OpenRoute(const PortRoute& route, std::uint16_t base, const PortOpeners& openers)
{
    switch (route.way) {
    case PortRoute::Way::Ppdev:
        return openers.ppdev(route.port->node, base);
    case PortRoute::Way::DirectIo:
        return openers.directIo(base);
    case PortRoute::Way::Refused:
        break;
    }
    throw PortAccessFault();
}

bool HasRegister(const PortRow& row, std::uint16_t address)
{
    return address >= row.base && address - row.base < RegisterCount;
}

// Why the open port failed, for the error report: the row, and what to do.
std::string FailureReason(const PortRow& row, const PortAccessFault& failure)
{
    const auto* system = dynamic_cast<const PortFailure*>(&failure);
    if (system && system->portGone())
        return row.caption + " is gone: the card was removed or its driver unloaded.\n"
                             "Choose the row again once the port is back.";
    const std::string answer = failure.details().empty() ? "the port failed" : failure.details();
    return RefusalReason(row, {answer, {}, "Choose the row again to open the port afresh"});
}
} // namespace

PortOpeners SystemPortOpeners()
{
    return {[](const std::filesystem::path& node, std::uint16_t base) -> std::unique_ptr<PortBus> {
                return std::make_unique<PpdevPort>(node, base);
            },
            [](std::uint16_t base) -> std::unique_ptr<PortBus> { return std::make_unique<DirectIoPort>(base); }};
}

SystemPortBus::SystemPortBus(PortRows rows, SystemSources sources, PortOpeners openers)
    : rows(std::move(rows)), sources(std::move(sources)), openers(std::move(openers))
{
}

SystemPortBus::~SystemPortBus() = default;

void SystemPortBus::out(std::uint16_t address, std::uint8_t value)
{
    onOpenPort(address, [&](PortBus& port) { port.out(address, value); });
}

std::uint8_t SystemPortBus::in(std::uint16_t address)
{
    std::uint8_t value = 0;
    onOpenPort(address, [&](PortBus& port) { value = port.in(address); });
    return value;
}

void SystemPortBus::release()
{
    opened.reset();
}

void SystemPortBus::onOpenPort(std::uint16_t address, const std::function<void(PortBus&)>& access)
{
    const PortRow& row = rowOf(address);
    PortBus& port = portOf(row);
    try {
        access(port);
    } catch (const PortAccessFault& failure) {
        // A port that failed once is not trusted again: the next access opens it afresh.
        opened.reset();
        throw PortAccessFault(FailureReason(row, failure));
    }
}

const PortRow& SystemPortBus::rowOf(std::uint16_t address) const
{
    // The selected port's three registers are its own, even where the registers of a
    // port beside it overlap them: every access of a row goes to that row's port.
    if (const PortRow* selected = FindPortRow(rows, PortSet.DataPort); selected && HasRegister(*selected, address))
        return *selected;
    const PortRow* row = RowServing(rows, address);
    if (!row)
        throw PortAccessFault("no port of the menu has the address " + HexAddress(address) + ".");
    return *row;
}

PortBus& SystemPortBus::portOf(const PortRow& row)
{
    if (!opened || openedBase != row.base) {
        // The port of the row before goes back first, whether or not this one opens.
        opened.reset();
        opened = open(row);
        openedBase = row.base;
    }
    return *opened;
}

std::unique_ptr<PortBus> SystemPortBus::open(const PortRow& row) const
{
    // The port opens only where velmora-ports would call it usable now; its reason
    // explains every refusal. Where it sees nothing in the way and the system still
    // refuses (the driver refuses a claim), the system's own answer stands.
    const ParportDirectory directory(sources.procRoot, sources.devRoot, sources.inspectNode);
    const PortVerdict verdict = JudgePort(directory, directory.ports(), row, [&] {
        return CheckDirectIo(sources.probeDirectIo, row.base, sources.procRoot, sources.sysRoot);
    });
    if (!verdict.usable())
        throw PortAccessFault(RefusalReason(row, verdict.problems.front()));
    try {
        return OpenRoute(verdict.route, row.base, openers);
    } catch (const PortAccessFault& refusal) {
        const std::string answer = refusal.details().empty() ? "the system refuses the port" : refusal.details();
        throw PortAccessFault(RefusalReason(row, {answer, {}, {}}));
    }
}
