// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ConnectorPins.h"

#include "hardware/PortRegisters.h"

#include <cstdio>

namespace {
// Converts between the port's registers and a word of pin levels. ConnectorLevels builds the word
// from the data and control registers and the device's nibble, and StatusRegisterFor reads the
// five input pins back out of it. The functions keep no state and share one layout, but the data
// byte is shifted as a whole, so its shift by FirstDataPin - 1 must stay in step with PinBit.
constexpr int StrobePin = 1;
constexpr int FirstDataPin = 2;
constexpr int AckPin = 10;
constexpr int BusyPin = 11;
constexpr int PaperEndPin = 12;
constexpr int SelectPin = 13;
constexpr int AutofeedPin = 14;
constexpr int ErrorPin = 15;
constexpr int InitPin = 16;
constexpr int SelectInPin = 17;

constexpr PinLevels PinBit(int pin)
{
    // Pins count from 1 and bits from 0: pin 10 gives 1 << 9, or 0x200. Pin 0 would make the shift
    // count negative, which is undefined.
    return PinLevels{1} << (pin - 1);
}

constexpr PinLevels PinIf(int pin, bool high)
{
    return high ? PinBit(pin) : 0;
}

// Bits 0 to 2 of the status register have no pin and read 1.
constexpr std::uint8_t StatusBitsWithoutPin = 0x07;

constexpr std::uint8_t BitIf(std::uint8_t mask, bool set)
{
    return set ? mask : 0;
}
} // namespace

bool PinLevel(PinLevels levels, int pin)
{
    return (levels & PinBit(pin)) != 0;
}

PinLevels LevelsWithPin(PinLevels levels, int pin, bool high)
{
    return high ? levels | PinBit(pin) : levels & ~PinBit(pin);
}

std::uint8_t DataLines(PinLevels levels)
{
    // The cast drops pins 10 and up: levels of 0x14A shift to 0xA5.
    return static_cast<std::uint8_t>(levels >> (FirstDataPin - 1));
}

std::string PinSignalName(const ConnectorPin& pin)
{
    // Holds "pin17_" and its terminator with one character to spare; snprintf would cut a longer
    // number short.
    char number[8];
    std::snprintf(number, sizeof number, "pin%02d_", pin.number);
    std::string name = number;
    for (const char* c = pin.name; *c; ++c)
        name += *c == ' ' ? '_' : *c;
    return name;
}

PinLevels ConnectorLevels(std::uint8_t data, std::uint8_t control, std::uint8_t presentedNibble)
{
    PinLevels levels = static_cast<PinLevels>(data) << (FirstDataPin - 1);
    levels |= PinIf(StrobePin, !(control & ControlBit::Strobe));
    levels |= PinIf(AutofeedPin, !(control & ControlBit::AutoFeed));
    levels |= PinIf(InitPin, control & ControlBit::Init);
    levels |= PinIf(SelectInPin, !(control & ControlBit::SelectIn));
    // A nibble of 0xA puts pins 13 and 11 high and pins 12 and 10 low.
    levels |= PinIf(SelectPin, presentedNibble & 0x08);
    levels |= PinIf(PaperEndPin, presentedNibble & 0x04);
    levels |= PinIf(BusyPin, presentedNibble & 0x02);
    levels |= PinIf(AckPin, presentedNibble & 0x01);
    levels |= PinBit(ErrorPin);
    return levels;
}

std::uint8_t StatusRegisterFor(PinLevels levels)
{
    // With every pin high, BUSY is the one bit of the five that reads 0.
    return static_cast<std::uint8_t>(StatusBitsWithoutPin | BitIf(StatusBit::Error, PinLevel(levels, ErrorPin)) |
                                     BitIf(StatusBit::Select, PinLevel(levels, SelectPin)) |
                                     BitIf(StatusBit::PaperEnd, PinLevel(levels, PaperEndPin)) |
                                     BitIf(StatusBit::Ack, PinLevel(levels, AckPin)) |
                                     BitIf(StatusBit::Busy, !PinLevel(levels, BusyPin)));
}
