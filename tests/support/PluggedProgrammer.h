// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/SimulatedProgrammer.h"
#include "tests/support/StandInDevice.h"

#include <cstdint>

class SimulatedBus;

// The simulated programmer as velmora-sim has it, presenting a byte of its own, in a
// port of the stand-in. The log notes each load of a chain's latch (a rise of its
// store line) with the byte latched, and its snapshots the presented byte and both
// latches.
class PluggedProgrammer final : public StandInDevice {
public:
    PluggedProgrammer(SimulatedBus& bus, std::uint16_t base, std::uint8_t presented);

    std::string description() const override;
    std::string state() const override;
    std::vector<std::string> dataChanged(std::uint8_t before, std::uint8_t after) override;

    const SimulatedProgrammer& model() const { return programmer; }

private:
    SimulatedProgrammer programmer;
};
