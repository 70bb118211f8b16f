// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The three registers of a parallel port, from its base address on, and their bits as
// the standard PC port (IEEE 1284 compatibility mode) presents them on its 25-pin
// connector. Every line of the program is named here.

inline constexpr std::uint16_t DataOffset = 0;
inline constexpr std::uint16_t StatusOffset = 1;
inline constexpr std::uint16_t ControlOffset = 2;
inline constexpr std::uint16_t RegisterCount = 3;
// The highest base that leaves room for the three registers below 0x10000: at 0xFFFE
// the control register would wrap round to 0.
inline constexpr std::uint16_t LastPortBase = 0x10000 - RegisterCount;

// Data register: D0 to D7 on pins 2 to 9, driven as written.
namespace DataBit {
inline constexpr std::uint8_t D0 = 0x01;
inline constexpr std::uint8_t D1 = 0x02;
inline constexpr std::uint8_t D2 = 0x04;
inline constexpr std::uint8_t D3 = 0x08;
inline constexpr std::uint8_t D4 = 0x10;
inline constexpr std::uint8_t D5 = 0x20;
inline constexpr std::uint8_t D6 = 0x40;
inline constexpr std::uint8_t D7 = 0x80;
} // namespace DataBit

// Status register: the input lines. Bits 0 to 2 have no pin.
namespace StatusBit {
inline constexpr std::uint8_t Error = 0x08;    // pin 15
inline constexpr std::uint8_t Select = 0x10;   // pin 13
inline constexpr std::uint8_t PaperEnd = 0x20; // pin 12
inline constexpr std::uint8_t Ack = 0x40;      // pin 10
inline constexpr std::uint8_t Busy = 0x80;     // pin 11; the bit is the complement of the pin level
} // namespace StatusBit

// Control register: four output lines, then bits without a pin.
namespace ControlBit {
inline constexpr std::uint8_t Strobe = 0x01;          // pin 1; the pin level is the complement of the bit
inline constexpr std::uint8_t AutoFeed = 0x02;        // pin 14; the pin level is the complement of the bit
inline constexpr std::uint8_t Init = 0x04;            // pin 16; the pin level equals the bit
inline constexpr std::uint8_t SelectIn = 0x08;        // pin 17; the pin level is the complement of the bit
inline constexpr std::uint8_t InterruptEnable = 0x10; // no pin
inline constexpr std::uint8_t DataReverse = 0x20;     // no pin; on a bidirectional port it turns the data lines into inputs
inline constexpr std::uint8_t UpperBits = 0xF0;       // bits 4 to 7, none of them a pin

// The four bits that drive a pin.
inline constexpr std::uint8_t PinLines = Strobe | AutoFeed | Init | SelectIn;
// What lowering INIT for the second half of a status byte clears: INIT and bits 4 to
// 7, keeping STROBE, AUTOFEED and SELECT IN.
inline constexpr std::uint8_t InitAndUpperBits = Init | UpperBits;
} // namespace ControlBit
