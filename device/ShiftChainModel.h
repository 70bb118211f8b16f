// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/ShiftChains.h"

#include <cstdint>

// One chain of the device: an 8-bit shift register that takes the bit line on each
// rising edge of the clock line (shifting towards the most significant bit, so the
// first bit sent ends on top), an 8-bit latch loaded from the shift register on each
// rising edge of the store line, and the final line as the latch's output enable.
// Like edge-triggered registers, both sample what stood on their inputs just before
// the edge: a write that changes the bit line together with the clock shifts in the
// old bit, and one that raises clock and store together latches the register as it
// was before that shift.
class ShiftChainModel {
public:
    explicit ShiftChainModel(ChainLines lines) : lines(lines) {}

    // The data register changed from before to after.
    void dataChanged(std::uint8_t before, std::uint8_t after);

    std::uint8_t shiftRegister() const { return shifted; }
    std::uint8_t latch() const { return latched; }
    bool outputEnabled() const { return enabled; }

private:
    ChainLines lines;
    std::uint8_t shifted = 0;
    std::uint8_t latched = 0;
    bool enabled = false;
};

// True when the line's mask is low in before and high in after.
bool Rises(std::uint8_t mask, std::uint8_t before, std::uint8_t after);
