// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingBus.h"

#include "hardware/PortTable.h"

// Passes each access to the inner bus first and appends it to the record afterwards, so an access
// that the inner bus refuses by throwing leaves no entry, and a read is recorded with the value
// its caller gets.
void PrintTo(const RecordingBus::Access& access, std::ostream* out)
{
    *out << (access.kind == RecordingBus::Access::Kind::Out ? "out " : "in ") << HexAddress(access.address)
         << " = " << HexAddress(access.value);
}

void RecordingBus::out(std::uint16_t address, std::uint8_t value)
{
    inner.out(address, value);
    recorded.push_back({Access::Kind::Out, address, value});
}

std::uint8_t RecordingBus::in(std::uint16_t address)
{
    const std::uint8_t value = inner.in(address);
    recorded.push_back({Access::Kind::In, address, value});
    return value;
}
