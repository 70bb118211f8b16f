// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ShiftChainModel.h"

// Replays a data register write on one chain: rising edges move bits into the register and the
// latch, while the final line's level sets the output enable.
bool Rises(std::uint8_t mask, std::uint8_t before, std::uint8_t after)
{
    return !(before & mask) && (after & mask);
}

void ShiftChainModel::dataChanged(std::uint8_t before, std::uint8_t after)
{
    const std::uint8_t previous = shifted;
    // A register of 0x52 with the bit line high becomes 0xA5.
    if (Rises(lines.clock, before, after))
        shifted = static_cast<std::uint8_t>((previous << 1) | ((before & lines.bit) ? 1 : 0));
    if (Rises(lines.store, before, after))
        latched = previous;
    enabled = (after & lines.final) != 0;
}
