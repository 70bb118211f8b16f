// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/SystemPortBus.h"

#include "hardware/Fault.h"
#include "system/ParportDirectory.h"
#include "system/PortDiagnosis.h"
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
    portServing(address).out(address, value);
}

std::uint8_t SystemPortBus::in(std::uint16_t address)
{
    return portServing(address).in(address);
}

void SystemPortBus::release()
{
    opened.reset();
}

PortBus& SystemPortBus::portServing(std::uint16_t address)
{
    const PortRow* row = RowServing(rows, address);
    if (!row)
        throw PortAccessFault("no port of the menu has the address " + HexAddress(address) + ".");
    if (!opened || openedBase != row->base) {
        // The port of the row before goes back first, whether or not this one opens.
        opened.reset();
        opened = open(*row);
        openedBase = row->base;
    }
    return *opened;
}

std::unique_ptr<PortBus> SystemPortBus::open(const PortRow& row) const
{
    const ParportDirectory directory(sources.procRoot, sources.devRoot);
    try {
        return OpenRoute(RouteFor(directory, row.base), row.base, openers);
    } catch (const PortAccessFault& refusal) {
        // Explained as velmora-ports sees the row now; where it sees nothing in the way
        // (the driver refused a claim), the system's own answer stands.
        const PortVerdict verdict = JudgePort(
            directory, row, CheckDirectIo(sources.probeDirectIo, row.base, sources.procRoot, sources.sysRoot));
        if (!verdict.usable())
            throw PortAccessFault(RefusalReason(row, verdict.problems.front()));
        const std::string answer = refusal.details().empty() ? "the system refuses the port" : refusal.details();
        throw PortAccessFault(RefusalReason(row, {answer, {}, {}}));
    }
}
