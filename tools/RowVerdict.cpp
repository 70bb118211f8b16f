// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/RowVerdict.h"

namespace {
std::string RouteText(const PortRoute& route, std::uint16_t base)
{
    // Without a kernel port there is no node to name, so the way alone tells direct I/O from no
    // route at all. Past this test route.port may be dereferenced.
    if (!route.port)
        return route.way == PortRoute::Way::DirectIo
                   ? "direct I/O (the kernel lists no parallel port at 0x" + HexAddress(base) + ")"
                   : "none (the kernel lists no parallel port at 0x" + HexAddress(base) + ")";
    return route.port->node.string() + " (the kernel's parport" + std::to_string(route.port->number) + " is at 0x" +
           HexAddress(base) + ")";
}
} // namespace

void DescribeRow(const PortRow& row, const PortVerdict& verdict, std::ostream& out)
{
    out << row.caption << '\n';
    // The fixed table serves as the test for a card row: a base that it does not hold must have
    // come from elsewhere.
    if (!FindPortRow(PortTable(), row.base))
        out << "  Card:   a port at an address of its own (a PCIe or ExpressCard card); the menu row " << row.caption
            << " reaches it through the kernel's driver only\n";
    out << "  Route:  " << RouteText(verdict.route, row.base) << '\n';
    // A usable row ends here, with its note if there is one; problems are listed for unusable rows
    // only.
    if (verdict.usable()) {
        out << "  Usable: yes" << (verdict.note.empty() ? "" : ", " + verdict.note) << '\n';
        return;
    }
    out << "  Usable: no\n";
    for (const Problem& problem : verdict.problems) {
        // An empty detail drops its parentheses as well, and an empty fix drops its whole line.
        out << "    - " << problem.what << (problem.detail.empty() ? "" : " (" + problem.detail + ")") << '\n';
        if (!problem.fix.empty())
            out << "      Fix: " << problem.fix << '\n';
    }
}
