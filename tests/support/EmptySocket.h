// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/StandInDevice.h"

#include <cstdint>

class SimulatedBus;

// A port with nothing plugged in: every input pin floats high, as the pull-ups of a
// PC's port hold it, and the outputs reach nothing.
class EmptySocket : public StandInDevice {
public:
    EmptySocket(SimulatedBus& bus, std::uint16_t base);
    ~EmptySocket() override;
    EmptySocket(const EmptySocket&) = delete;
    EmptySocket& operator=(const EmptySocket&) = delete;

    std::string description() const override { return "nothing"; }
    std::string state() const override { return ""; }
    std::vector<std::string> dataChanged(std::uint8_t, std::uint8_t) override { return {}; }

private:
    SimulatedBus& bus;
};
