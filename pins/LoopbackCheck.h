// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/LoopbackWirings.h"

#include <array>
#include <cstdint>
#include <optional>

// The check of a port with a loopback plug on it. Each of the 12 output pins is driven
// high with every other output low, then low with every other output high, and the
// five inputs are read each time; an input that goes with one output alone is wired
// to it. The plug is the wiring that more of the inputs follow; each of its wires is
// then judged from the two probes of its output. Then all 256 values are written to
// the data register and read back. Everything goes through PortIn and PortOut on
// PortSet, so the check runs on any bus; it ends with the lines reset (ResetLines),
// also where an access fails.

// What an input pin did over the probes.
struct InputFinding {
    enum class Kind {
        Follows,            // it went with one output pin alone: followed
        AlwaysHigh,         // it read high throughout
        AlwaysLow,          // it read low throughout
        FollowsNoSinglePin, // it changed, but with no one output pin alone
    };
    int input;
    Kind kind;
    int followed = 0; // the output pin, for Follows
    friend bool operator==(const InputFinding&, const InputFinding&) = default;
};

// One wire of the plug and what its input did.
struct WireFinding {
    LoopbackWire wire;
    InputFinding input;
    bool ok() const { return input.kind == InputFinding::Kind::Follows && input.followed == wire.output; }
};

// Writing each of the 256 values to the data register and reading it back.
struct DataReadBack {
    int wrong = 0;                 // the values that read back as something else
    bool readsOneValue = false;    // every read gave the same byte, whatever was written
    std::uint8_t firstWritten = 0; // the first value that read back wrong, and what it read
    std::uint8_t firstRead = 0;
    std::uint8_t wrongBits = 0; // the data bits that read back wrong at least once
    bool ok() const { return wrong == 0; }
};

struct LoopbackResult {
    std::array<InputFinding, 5> inputs;  // pins 10, 11, 12, 13, 15
    const LoopbackWiring* plug = nullptr; // the wiring recognised; nullptr where the inputs follow neither
    std::array<WireFinding, 5> wires{};  // the plug's wires in its order (where there is a plug)
    DataReadBack readBack;
};

// Checks the selected port (PortSet); throws the fault of an access that fails.
LoopbackResult RunLoopbackCheck();

// 0 when every wire of the plug is ok and the data register reads back, 3 when no plug
// is recognised, else 1.
int LoopbackExitStatus(const LoopbackResult& result);
