// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/StatusRead.h"

#include "hardware/Delays.h"
#include "hardware/PortIo.h"
#include "hardware/PortRegisters.h"
#include "hardware/PortSet.h"

namespace {
// The levels of the SELECT, PAPER END, BUSY and ACK pins as nibble bits 3 to 0; the
// BUSY bit of the register is the complement of its pin.
std::uint8_t StatusNibble(std::uint8_t status)
{
    std::uint8_t nibble = 0;
    if (status & StatusBit::Select)
        nibble |= 0x08;
    if (status & StatusBit::PaperEnd)
        nibble |= 0x04;
    if (!(status & StatusBit::Busy))
        nibble |= 0x02;
    if (status & StatusBit::Ack)
        nibble |= 0x01;
    return nibble;
}
} // namespace

std::uint8_t ReadStatusByte()
{
    SetPortBits(PortSet.ControlPort, ControlBit::Init);
    LongDelay();
    const std::uint8_t high = StatusNibble(PortIn(PortSet.StatusPort));
    LongDelay();
    ClearPortBits(PortSet.ControlPort, ControlBit::InitAndUpperBits);
    LongDelay();
    const std::uint8_t low = StatusNibble(PortIn(PortSet.StatusPort));
    LongDelay();
    LongDelay();
    return static_cast<std::uint8_t>(high << 4 | low);
}
