// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortBus.h"
#include "hardware/SimulatedBus.h"
#include "tests/support/RecordingBus.h"

// A port that refuses one access, the nth (counted from 1; 0: none), with
// PortAccessFault "the port went away", and takes and records every other.
class RefusingBus final : public PortBus {
public:
    explicit RefusingBus(int refused) : refused(refused) {}

    void out(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t in(std::uint16_t address) override;

    SimulatedBus memory;
    RecordingBus recording{memory};

private:
    void refuseAt();

    int refused;
    int accesses = 0;
};
