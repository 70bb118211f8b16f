// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/HexByte.h"

#include <cctype>
#include <cstdio>

// Writes a byte as exactly two hex digits, so 10 becomes "0A", and reads such text back in either
// case.
std::string HexByte(std::uint8_t value)
{
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value);
    return text;
}

std::optional<std::uint8_t> ParseHexByte(const std::string& text)
{
    // Checked first because stoi alone would take "+5" or " 5" and throw on "zz".
    if (text.size() != 2 || !std::isxdigit(static_cast<unsigned char>(text[0])) ||
        !std::isxdigit(static_cast<unsigned char>(text[1])))
        return std::nullopt;
    return static_cast<std::uint8_t>(std::stoi(text, nullptr, 16));
}
