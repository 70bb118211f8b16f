// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BenchDevice.h"

// Listens to data writes with one flag of memory: a lead sets it, and the next write clears it
// whatever its value, reaching the listener only if it decodes.
BenchDevice::BenchDevice(SimulatedBus& bus, std::uint16_t base, Listener listener)
    : nothing("none", bus, base), listener(std::move(listener))
{
}

std::vector<std::string> BenchDevice::dataChanged(std::uint8_t, std::uint8_t after)
{
    if (afterLead) {
        afterLead = false;
        if (const auto command = ReadBenchCommand(after))
            listener(*command);
    } else {
        afterLead = after == BenchLead;
    }
    return {};
}
