// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortRegisters.h"

#include <cstdint>

// The programmer takes bytes serially on two chains of four data lines each: the
// upper chain on D4 to D7, the lower chain on D0 to D3. Within either nibble, bit 0
// is the store line, bit 1 the bit line, bit 2 the clock line and bit 3 the final line.

// A chain's line masks on the data register.
struct ChainLines {
    std::uint8_t bit;
    std::uint8_t clock;
    std::uint8_t store;
    std::uint8_t final;
};

inline constexpr ChainLines HighChainLines{DataBit::D5, DataBit::D6, DataBit::D4, DataBit::D7};
inline constexpr ChainLines LowChainLines{DataBit::D1, DataBit::D2, DataBit::D0, DataBit::D3};

// The values that the next shift sends on the upper and lower chain. Only
// SendHighChain and SendLowChain write them, right before their shift.
extern std::uint8_t HighChainValue;
extern std::uint8_t LowChainValue;

// All data lines low, then the value shifted into the upper (lower) chain.
void SendHighChain(std::uint8_t value);
void SendLowChain(std::uint8_t value);

// Shifts HighChainValue (LowChainValue) into its chain, most significant bit first,
// touching only that chain's four lines: the bit stands on the bit line, the clock
// line is pulsed once per bit, the store line once after the eighth bit, and the
// final line is raised at the end and left high.
void ShiftOutHigh();
void ShiftOutLow();
