// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/BusAttachment.h"

#include "device/ConnectorPins.h"
#include "hardware/PortRegisters.h"

// Installs two callbacks on the bus, one that answers status reads and one that hears writes, and
// takes both away again in the destructor.
BusAttachment::BusAttachment(SimulatedBus& bus, std::uint16_t base, StatusRead status,
                             SimulatedBus::WriteObserver written)
    : bus(bus)
{
    const auto statusPort = static_cast<std::uint16_t>(base + StatusOffset);
    bus.setStatusSource(
        [statusPort, status = std::move(status)](std::uint16_t address) {
            return address == statusPort ? status() : StatusRegisterFor(AllPinsHigh);
        },
        base);
    bus.setWriteObserver(std::move(written));
}

BusAttachment::~BusAttachment()
{
    // The callbacks may hold pointers into the owning device, so neither may outlast this object.
    bus.setWriteObserver(nullptr);
    bus.setStatusSource(nullptr);
}
