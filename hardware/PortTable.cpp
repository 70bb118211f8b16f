// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortTable.h"

#include "hardware/PortRegisters.h"

#include <cstdio>
#include <stdexcept>

// Holds the fixed port menu and the lookups from row number, base or register address to a row.
std::string HexAddress(std::uint64_t address)
{
    char text[24];
    // 64 bits need at most 16 hexadecimal digits, so the text and its terminator fit.
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(address));
    return text;
}

const PortRows& PortTable()
{
    static const PortRows table{
        {"LPT1 @378", 0x378},
        {"LPT2 @278", 0x278},
        {"LPT3 @3BC", 0x3BC},
        {"LPT4 @2BC", 0x2BC},
    };
    return table;
}

const PortRow& TableRow(int row)
{
    if (row < 1 || row > static_cast<int>(PortTable().size()))
        throw std::out_of_range("port row out of range");
    return PortTable()[static_cast<std::size_t>(row - 1)];
}

const PortRow* FindPortRow(const PortRows& rows, std::uint64_t base)
{
    for (const PortRow& row : rows) {
        // The pointer refers into rows, so it is valid only while that vector lives unchanged.
        if (row.base == base)
            return &row;
    }
    return nullptr;
}

const PortRow* RowServing(const PortRows& rows, std::uint16_t address)
{
    // Tries the address as a base, then the two below it: 0x37A reaches 0x378 at offset 2. The
    // second condition keeps address - offset from going below zero.
    for (std::uint16_t offset = 0; offset < RegisterCount && offset <= address; ++offset) {
        if (const PortRow* row = FindPortRow(rows, address - offset))
            return row;
    }
    return nullptr;
}
