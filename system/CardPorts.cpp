// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/CardPorts.h"

#include "hardware/PortRegisters.h"

#include <unordered_set>

PortRows CardPortRows(const KernelPorts& ports)
{
    PortRows cards;
    // Starts with the table's bases, so that one failed insert below tells both a port of the
    // table and a repeated card base.
    std::unordered_set<std::uint64_t> bases;
    for (const PortRow& row : PortTable())
        bases.insert(row.base);
    for (const KernelPort& port : ports) {
        // The order matters: the base is read only once it is known to be there, and is recorded
        // only when in range.
        if (!port.base || *port.base > LastPortBase || !bases.insert(*port.base).second)
            continue;
        cards.push_back({KernelPortCaption(port), static_cast<std::uint16_t>(*port.base)});
    }
    return cards;
}

std::string KernelPortCaption(const KernelPort& port)
{
    const PortRow* tableRow = port.base ? FindPortRow(PortTable(), *port.base) : nullptr;
    if (tableRow)
        return tableRow->caption;
    // A port without a readable base still gets a caption, with 0 as its address.
    return "parport" + std::to_string(port.number) + " @" + HexAddress(port.base.value_or(0));
}

PortRows MenuPortRows(const KernelPorts& ports)
{
    PortRows rows = PortTable();
    const PortRows cards = CardPortRows(ports);
    rows.insert(rows.end(), cards.begin(), cards.end());
    return rows;
}
