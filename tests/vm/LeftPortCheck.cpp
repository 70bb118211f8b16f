// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/LeftPortCheck.h"

#include "hardware/PortRegisters.h"
#include "pins/PortChoice.h"
#include "system/CardPorts.h"
#include "system/DirectIoPort.h"
#include "system/ParportDirectory.h"
#include "tests/support/HexByte.h"
#include "tests/vm/CheckLog.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {
// ResetLines writes every control bit; the port keeps its four pin lines of them.
constexpr std::uint8_t ResetControlLines = ControlBit::PinLines;

// Keeps a menu row together with the kernel's record of the same port: the row gives caption and
// base, the record is what the holder is asked by.
struct RowPort {
    PortRow row;
    KernelPort port;
};

// The caption leads to the row, and the row's base to the kernel's port. A base the kernel does
// not list throws, so it stops the calling check instead of counting as a free port.
RowPort KernelPortOf(const std::string& caption, const ParportDirectory& directory)
{
    const PortRow row = RowCaptioned(caption, MenuPortRows(directory.ports()));
    const std::optional<KernelPort> port = directory.portAt(row.base);
    if (!port)
        throw std::runtime_error("the kernel lists no port for " + caption);
    return {row, *port};
}

// What devices/active says of the holder, as the file writes it.
std::string ActiveText(const PortHolder& holder)
{
    switch (holder.state) {
    case PortHolder::State::Free:
        return "none";
    case PortHolder::State::Held:
        return holder.name;
    case PortHolder::State::Unknown:
        // Leaves the switch for the text after it, so an unreadable file is never shown as "none".
        break;
    }
    return "nothing readable";
}

// An unknown state fails whichever of Held or Free is wanted, and the line quotes what was found.
void ExpectHolder(const ParportDirectory& directory, const RowPort& found, PortHolder::State wanted,
                  const std::string& what)
{
    const PortHolder holder = directory.holder(found.port);
    Expect(holder.state == wanted, found.row.caption + " " + what + ": devices/active says " + ActiveText(holder));
}
} // namespace

void CheckPortClaimed(const std::string& caption)
{
    const ParportDirectory directory;
    ExpectHolder(directory, KernelPortOf(caption, directory), PortHolder::State::Held, "is claimed");
}

// The holder is checked first, then both registers are read directly, without a claim that could
// change the lines being examined.
void CheckPortLeftReset(const std::string& caption)
{
    const ParportDirectory directory;
    const RowPort found = KernelPortOf(caption, directory);
    ExpectHolder(directory, found, PortHolder::State::Free, "is free again");
    const std::uint16_t base = found.row.base;
    DirectIoPort behindDriver(base);
    ExpectByte(caption + ", the data register behind the driver", behindDriver.in(base + DataOffset), 0x00);
    const std::uint8_t control = behindDriver.in(base + ControlOffset);
    Expect((control & (ControlBit::DataReverse | ControlBit::PinLines)) == ResetControlLines,
           caption + ", the control register behind the driver " + HexByte(control) + ": lines " +
               HexByte(ResetControlLines) + ", bit 5 clear");
}
