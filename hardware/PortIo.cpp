// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortIo.h"

#include "hardware/Fault.h"
#include "hardware/PortBus.h"

#include <utility>

namespace {
// Sends port access through one global bus pointer, which starts out null; PortOut and PortIn
// throw PortAccessFault until UsePortBus installs a bus.
PortBus* installedBus = nullptr;

PortBus& Bus()
{
    if (!installedBus)
        throw PortAccessFault();
    return *installedBus;
}
} // namespace

PortBus* UsePortBus(PortBus* bus)
{
    return std::exchange(installedBus, bus);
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
    // ~ works on int, so the cast cuts the complement back to eight bits: mask 0x20 gives 0xDF.
    PortOut(address, PortIn(address) & static_cast<std::uint8_t>(~mask));
}
