// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PluggedProgrammer.h"

#include "device/ShiftChainModel.h"
#include "hardware/ShiftChains.h"
#include "tests/support/HexByte.h"

#include <chrono>

namespace {
std::chrono::nanoseconds Now()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}
} // namespace

PluggedProgrammer::PluggedProgrammer(SimulatedBus& bus, std::uint16_t base, std::uint8_t presented)
    : programmer(bus, base, Now)
{
    programmer.setPresentedByte(presented);
}

std::string PluggedProgrammer::description() const
{
    return "programmer presenting " + HexByte(programmer.presentedByte());
}

std::string PluggedProgrammer::state() const
{
    return "presents=" + HexByte(programmer.presentedByte()) + " upper=" + HexByte(programmer.upperChain().latch()) +
           " lower=" + HexByte(programmer.lowerChain().latch());
}

std::vector<std::string> PluggedProgrammer::dataChanged(std::uint8_t before, std::uint8_t after)
{
    std::vector<std::string> events;
    if (Rises(HighChainLines.store, before, after))
        events.push_back("latch upper " + HexByte(programmer.upperChain().latch()));
    if (Rises(LowChainLines.store, before, after))
        events.push_back("latch lower " + HexByte(programmer.lowerChain().latch()));
    return events;
}
