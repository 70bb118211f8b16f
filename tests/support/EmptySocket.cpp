// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/EmptySocket.h"

#include "device/ConnectorPins.h"
#include "hardware/SimulatedBus.h"

// Makes the bus answer status reads as if all pins were high until the object is destroyed, which
// removes the source again.
EmptySocket::EmptySocket(SimulatedBus& bus, std::uint16_t) : bus(bus)
{
    bus.setStatusSource([](std::uint16_t) { return StatusRegisterFor(~PinLevels{0}); });
}

EmptySocket::~EmptySocket()
{
    bus.setStatusSource(nullptr);
}
