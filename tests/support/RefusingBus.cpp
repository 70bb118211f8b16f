// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RefusingBus.h"

#include "hardware/Fault.h"

// Counts reads and writes together and checks the count before passing an access on, so the
// refused one reaches neither the record nor the memory.
void RefusingBus::out(std::uint16_t address, std::uint8_t value)
{
    refuseAt();
    recording.out(address, value);
}

std::uint8_t RefusingBus::in(std::uint16_t address)
{
    refuseAt();
    return recording.in(address);
}

void RefusingBus::refuseAt()
{
    if (++accesses == refused)
        throw PortAccessFault("the port went away");
}
