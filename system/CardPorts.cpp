// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/CardPorts.h"

#include <limits>

PortRows CardPortRows(const ParportDirectory& directory)
{
    PortRows cards;
    for (const KernelPort& port : directory.ports()) {
        if (!port.base || *port.base > std::numeric_limits<std::uint16_t>::max())
            continue;
        if (FindPortRow(PortTable(), *port.base) || FindPortRow(cards, *port.base))
            continue;
        cards.push_back({"parport" + std::to_string(port.number) + " @" + HexAddress(*port.base),
                         static_cast<std::uint16_t>(*port.base)});
    }
    return cards;
}

PortRows MenuPortRows(const ParportDirectory& directory)
{
    PortRows rows = PortTable();
    const PortRows cards = CardPortRows(directory);
    rows.insert(rows.end(), cards.begin(), cards.end());
    return rows;
}
