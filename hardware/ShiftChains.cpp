// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/ShiftChains.h"

#include "hardware/Delays.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"

// Clocks a byte out bit by bit over the data lines of the selected port, through read-modify-write
// access that leaves the other chain's lines as they were. The Send functions first clear the
// whole register, then store the value and shift it.
std::uint8_t HighChainValue = 0;
std::uint8_t LowChainValue = 0;

namespace {
void SetDataLines(std::uint8_t mask)
{
    SetPortBits(PortSet.DataPort, mask);
}

void ClearDataLines(std::uint8_t mask)
{
    ClearPortBits(PortSet.DataPort, mask);
}

// 27 line changes with 25 short delays and one long one; none after the final line.
void ShiftOut(std::uint8_t value, const ChainLines& lines)
{
    // The mask runs from 0x80 down to 0x01 and becomes 0 after eight rounds.
    for (unsigned mask = 0x80; mask != 0; mask >>= 1) {
        if (value & mask)
            SetDataLines(lines.bit);
        else
            ClearDataLines(lines.bit);
        ShortDelay();
        SetDataLines(lines.clock);
        ShortDelay();
        ClearDataLines(lines.clock);
        ShortDelay();
    }
    SetDataLines(lines.store);
    LongDelay();
    ClearDataLines(lines.store);
    ShortDelay();
    SetDataLines(lines.final);
}
} // namespace

void SendHighChain(std::uint8_t value)
{
    // Lowers the final line that an earlier shift left high, and the other chain's lines with it.
    PortOut(PortSet.DataPort, 0x00);
    HighChainValue = value;
    ShiftOutHigh();
}

void SendLowChain(std::uint8_t value)
{
    PortOut(PortSet.DataPort, 0x00);
    LowChainValue = value;
    ShiftOutLow();
}

void ShiftOutHigh()
{
    ShiftOut(HighChainValue, HighChainLines);
}

void ShiftOutLow()
{
    ShiftOut(LowChainValue, LowChainLines);
}
