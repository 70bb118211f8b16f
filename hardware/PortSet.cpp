// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortSet.h"

#include "hardware/PortIo.h"
#include "hardware/PortRegisters.h"

// Holds the selected port's register addresses in one global, initially for base 0x378; ResetLines
// writes to whichever port is selected at the time.
PortAddresses PortSet{0x378, 0x378 + StatusOffset, 0x378 + ControlOffset};

void SetPortSet(std::uint16_t base)
{
    // The sums are int, and braces reject narrowing without a cast.
    PortSet = {static_cast<std::uint16_t>(base + DataOffset), static_cast<std::uint16_t>(base + StatusOffset),
               static_cast<std::uint16_t>(base + ControlOffset)};
}

void ResetLines()
{
    PortOut(PortSet.DataPort, 0x00);
    PortOut(PortSet.ControlPort, 0xFF);
}
