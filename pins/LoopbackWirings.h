// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

// The wirings of the two common loopback plugs: five wires each, from an output pin to
// an input pin.
struct LoopbackWire {
    int output;
    int input;
    friend bool operator==(const LoopbackWire&, const LoopbackWire&) = default;
};

struct LoopbackWiring {
    std::string_view name;
    std::array<LoopbackWire, 5> wires;
};

// Norton/PassMark (2-15, 3-13, 4-12, 5-10, 6-11), then CheckIt (1-13, 14-12, 16-10,
// 17-11, 2-15).
const std::array<LoopbackWiring, 2>& LoopbackWirings();

// "Norton/PassMark (2-15, 3-13, 4-12, 5-10, 6-11)".
std::string WiringCaption(const LoopbackWiring& wiring);
