// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/SimulatedBus.h"

#include <cstdint>
#include <functional>

// A device's hold on one port of a simulated bus, for the life of the object: reads of
// that port's status register (at whatever base it has) are answered by the device,
// reads of the other ports' status registers find nothing connected (every input pin
// high), and every write is told to the device where it listens.
class BusAttachment {
public:
    using StatusRead = std::function<std::uint8_t()>;

    BusAttachment(SimulatedBus& bus, std::uint16_t base, StatusRead status,
                  SimulatedBus::WriteObserver written = nullptr);
    ~BusAttachment();
    BusAttachment(const BusAttachment&) = delete;
    BusAttachment& operator=(const BusAttachment&) = delete;

private:
    SimulatedBus& bus;
};
