// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/LoopbackWirings.h"

// Keeps the table of plug wirings and writes one as a caption; the table is static, so the
// returned reference stays valid.
const std::array<LoopbackWiring, 2>& LoopbackWirings()
{
    static constexpr std::array<LoopbackWiring, 2> wirings{{
        {"Norton/PassMark", {{{2, 15}, {3, 13}, {4, 12}, {5, 10}, {6, 11}}}},
        {"CheckIt", {{{1, 13}, {14, 12}, {16, 10}, {17, 11}, {2, 15}}}},
    }};
    return wirings;
}

std::string WiringCaption(const LoopbackWiring& wiring)
{
    std::string caption = std::string(wiring.name) + " (";
    for (const LoopbackWire& wire : wiring.wires) {
        // The first wire is known by its address, so the loop must go by reference: a copy would
        // never match.
        if (&wire != &wiring.wires.front())
            caption += ", ";
        caption += std::to_string(wire.output) + "-" + std::to_string(wire.input);
    }
    return caption + ")";
}
