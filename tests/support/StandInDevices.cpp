// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StandInDevices.h"

#include "device/DeviceCatalog.h"
#include "tests/support/CatalogDevice.h"
#include "tests/support/HexByte.h"
#include "tests/support/PluggedProgrammer.h"

#include <stdexcept>

namespace {
// Turns the words that name a device into a maker, a closure that builds the device later, once it
// is given a bus and a base. The words are checked at once, so a wrong name or byte throws here
// and not when the device is plugged in. The closures capture by value, because they may run after
// the words are gone.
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
    // Tried before the catalog, because only the programmer may have a second word; a catalog name
    // must stand alone.
    if (!words.empty() && words[0] == "programmer")
        return Programmer(words);
    if (words.size() == 1 && CatalogEntryNamed(words[0])) {
        const std::string name = words[0];
        return [name](SimulatedBus& bus, std::uint16_t base) { return std::make_unique<CatalogDevice>(name, bus, base); };
    }
    throw std::invalid_argument("no device \"" + Joined(words) + "\" (programmer [XX], or a name of the device catalog)");
}
