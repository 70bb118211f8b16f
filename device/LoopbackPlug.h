// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/BusAttachment.h"
#include "device/SimulatedDevice.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class SimulatedBus;

// A loopback plug on one port of a simulated bus: wires from output pins to input
// pins, so that each wired input takes the level of its output. An input without a
// wire reads high, as the port's pull-up holds it. Written from the connector's side
// (device/ConnectorPins), apart from the program's own reading of the pins.
struct PlugWire {
    int output;
    int input;
};

struct PlugWiring {
    std::string_view name;
    std::vector<PlugWire> wires;
};

// Norton/PassMark: 2-15, 3-13, 4-12, 5-10, 6-11.
const PlugWiring& NortonPlugWiring();
// CheckIt: 1-13, 14-12, 16-10, 17-11, 2-15.
const PlugWiring& CheckItPlugWiring();

// One wire of a plug gone wrong; the wire is named by its output pin.
struct BrokenWire {
    enum class Kind {
        Open,     // the wire is cut: its input reads high
        InputLow, // its input is stuck low (shorted to ground)
        Crossed,  // crossed with the plug's next wire (the last with the first): each input takes the other's output
    };
    Kind kind;
    int output;
};

class LoopbackPlug final : public SimulatedDevice {
public:
    // std::invalid_argument where the broken wire's output is none of the wiring's.
    LoopbackPlug(SimulatedBus& bus, std::uint16_t base, PlugWiring wiring,
                 std::optional<BrokenWire> broken = std::nullopt);

    PinLevels levels() const override;

private:
    SimulatedBus& bus;
    std::uint16_t base;
    std::vector<PlugWire> wires; // as they are, the broken one included
    int lowInput = 0;            // the input stuck low, or 0
    BusAttachment attachment;
};
