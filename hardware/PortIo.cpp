#include "hardware/PortIo.h"

#include "hardware/Fault.h"
#include "hardware/PortBus.h"

namespace {
PortBus* installedBus = nullptr;

PortBus& Bus()
{
    if (!installedBus)
        throw PortAccessFault();
    return *installedBus;
}
} // namespace

void UsePortBus(PortBus* bus)
{
    installedBus = bus;
}

void PortOut(std::uint16_t address, std::uint8_t value)
{
    Bus().out(address, value);
}

std::uint8_t PortIn(std::uint16_t address)
{
    return Bus().in(address);
}

void SetPortBits(std::uint16_t address, std::uint8_t mask)
{
    PortOut(address, PortIn(address) | mask);
}

void ClearPortBits(std::uint16_t address, std::uint8_t mask)
{
    PortOut(address, PortIn(address) & static_cast<std::uint8_t>(~mask));
}
