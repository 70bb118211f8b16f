// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StandInDevices.h"

#include "tests/support/EmptySocket.h"
#include "tests/support/HexByte.h"
#include "tests/support/PluggedProgrammer.h"

#include <stdexcept>

namespace {
std::string Joined(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

StandInPort::DeviceMaker Programmer(const std::vector<std::string>& words)
{
    std::uint8_t presented = SimulatedProgrammer::DefaultPresentedByte;
    if (words.size() == 2) {
        const auto parsed = ParseHexByte(words[1]);
        if (!parsed)
            throw std::invalid_argument("the programmer presents a byte of two hex digits, not \"" + words[1] + "\"");
        presented = *parsed;
    } else if (words.size() > 2) {
        throw std::invalid_argument("the programmer takes one byte, not \"" + Joined(words) + "\"");
    }
    return [presented](SimulatedBus& bus, std::uint16_t base) {
        return std::make_unique<PluggedProgrammer>(bus, base, presented);
    };
}
} // namespace

StandInPort::DeviceMaker DeviceNamed(const std::vector<std::string>& words)
{
    if (words == std::vector<std::string>{"nothing"})
        return [](SimulatedBus& bus, std::uint16_t base) { return std::make_unique<EmptySocket>(bus, base); };
    if (!words.empty() && words[0] == "programmer")
        return Programmer(words);
    throw std::invalid_argument("no device \"" + Joined(words) + "\" (nothing, programmer [XX])");
}
