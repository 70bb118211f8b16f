// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The 25 pins of the parallel port's connector as the program sees them: which are
// outputs, inputs and grounds, which register bit each signal pin stands on, and the
// pin levels that register bytes stand for.
enum class PinRole { Output, Input, Ground };

struct PortPin {
    int number;
    std::string_view name;
    PinRole role;
};

inline constexpr int PortPinCount = 25;

// Pins 1 to 25 at indices 0 to 24.
const std::array<PortPin, PortPinCount>& PortPins();
// Pin 1 to 25; std::out_of_range for any other number.
const PortPin& PortPinNumbered(int number);

// "out", "in" or "ground".
std::string_view RoleName(PinRole role);

// Where a signal pin stands in the registers: the register's offset from the base, the
// bit's mask, and whether the pin level is the complement of the bit (STROBE,
// AUTOFEED, SELECT IN, BUSY).
struct PinLine {
    std::uint16_t offset;
    std::uint8_t mask;
    bool inverted;
};

// The line of a signal pin; empty for a ground pin. std::out_of_range for a number that
// is no pin.
std::optional<PinLine> LineOfPin(int number);

// The level that the register byte gives the line's pin.
bool LevelOnLine(std::uint8_t byte, const PinLine& line);
// The register byte with the line's bit set or cleared for the pin's level.
std::uint8_t WithLevelOnLine(std::uint8_t byte, const PinLine& line, bool high);

// Levels of pins: bit n - 1 stands for pin n (1 = high).
using PortLevels = std::uint32_t;

bool LevelOfPin(PortLevels levels, int pin);
PortLevels WithPinLevel(PortLevels levels, int pin, bool high);
// Every pin of the role high, the others low.
PortLevels PinsWithRole(PinRole role);

// The three registers of a port as they were read.
struct RegisterBytes {
    std::uint8_t data;
    std::uint8_t status;
    std::uint8_t control;
    friend bool operator==(const RegisterBytes&, const RegisterBytes&) = default;
};

// The levels of the 25 pins that the register bytes stand for: the outputs from the
// data and control registers, the inputs from the status register, the grounds low.
PortLevels LevelsOfRegisters(const RegisterBytes& bytes);
