/*
 * Passes each port access on to a port object that is opened on the first access to its registers
 * and kept for later ones. An address is first traced to its row in the port table; the row's base
 * then selects the open port or, through the route found for it, the kind to open. An address
 * outside the table or a refused route ends in a PortAccessFault.
 */
#include "hardware/SystemPortBus.h"

#include "hardware/DirectIoPort.h"
#include "hardware/Fault.h"
#include "hardware/PortRoute.h"
#include "hardware/PortTable.h"
#include "hardware/PpdevPort.h"

namespace {
std::uint16_t RowBaseServing(std::uint16_t address)
{
    if (const PortRow* row = RowServing(PortTable(), address))
        return row->base;
    throw PortAccessFault();
}

std::unique_ptr<PortBus> OpenPort(const ParportDirectory& directory, std::uint16_t base)
{
    const PortRoute route = RouteFor(directory, base);
    switch (route.way) {
    case PortRoute::Way::Ppdev:
        return std::make_unique<PpdevPort>(route.port->node, base);
    case PortRoute::Way::DirectIo:
        return std::make_unique<DirectIoPort>(base);
    case PortRoute::Way::Refused:
        break;
    }
    throw PortAccessFault();
}
} // namespace

SystemPortBus::SystemPortBus() = default;

SystemPortBus::SystemPortBus(std::filesystem::path procRoot, std::filesystem::path devRoot)
    : directory(std::move(procRoot), std::move(devRoot))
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

PortBus& SystemPortBus::portServing(std::uint16_t address)
{
    const std::uint16_t base = RowBaseServing(address);
    auto found = opened.find(base);
    // All three registers of a port share one entry: with a row at 0x378, accesses to 0x378 and
    // 0x37A reach the same object. OpenPort runs before anything is inserted, so when it throws,
    // no entry is left and the next access tries again.
    if (found == opened.end())
        found = opened.emplace(base, OpenPort(directory, base)).first;
    return *found->second;
}
