// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// "A5": the byte as two upper-case hex digits, as the stand-in's log and configuration
// write bytes.
std::string HexByte(std::uint8_t value);
// The byte that two hex digits name, or nothing for any other text.
std::optional<std::uint8_t> ParseHexByte(const std::string& text);
