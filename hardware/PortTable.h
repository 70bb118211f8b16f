// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One row of the port menu: its caption and the base (data register) address of its
// port.
struct PortRow {
    std::string caption;
    std::uint16_t base;
    friend bool operator==(const PortRow&, const PortRow&) = default;
};

using PortRows = std::vector<PortRow>;

// An I/O address as the menu writes it: upper-case hexadecimal without a prefix
// ("378", "D010").
std::string HexAddress(std::uint64_t address);

// The fixed table of selectable ports, LPT1 to LPT4: rows 1 to 4 at indices 0 to 3.
const PortRows& PortTable();

// Row 1 to 4 of the port table; std::out_of_range for any other number.
const PortRow& TableRow(int row);

// The row whose port has its base at base; nullptr where none has.
const PortRow* FindPortRow(const PortRows& rows, std::uint64_t base);

// The row whose port has address among its three registers; nullptr where none has.
const PortRow* RowServing(const PortRows& rows, std::uint16_t address);
