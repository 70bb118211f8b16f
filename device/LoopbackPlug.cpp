// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/LoopbackPlug.h"

#include "hardware/PortRegisters.h"
#include "hardware/SimulatedBus.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
// What the device drives on the status pins 13, 12, 11, 10: nothing, so the pull-ups
// hold them high.
constexpr std::uint8_t NothingDriven = 0x0F;

// Returns an index because a crossed wire also needs its neighbour's place.
std::size_t WireFrom(const std::vector<PlugWire>& wires, int output)
{
    const auto wire =
        std::find_if(wires.begin(), wires.end(), [output](const PlugWire& w) { return w.output == output; });
    if (wire == wires.end())
        throw std::invalid_argument("the plug has no wire from pin " + std::to_string(output));
    return static_cast<std::size_t>(wire - wires.begin());
}
} // namespace

const PlugWiring& NortonPlugWiring()
{
    static const PlugWiring wiring{"Norton/PassMark", {{2, 15}, {3, 13}, {4, 12}, {5, 10}, {6, 11}}};
    return wiring;
}

const PlugWiring& CheckItPlugWiring()
{
    static const PlugWiring wiring{"CheckIt", {{1, 13}, {14, 12}, {16, 10}, {17, 11}, {2, 15}}};
    return wiring;
}

// The status callback is on the bus before the fault is applied. If the fault names an unknown
// pin, the exception destroys the finished attachment, which takes the callback off again. The
// attachment is the last member, so it also goes first on destruction, while the wires still
// exist.
LoopbackPlug::LoopbackPlug(SimulatedBus& bus, std::uint16_t base, PlugWiring wiring,
                           std::optional<BrokenWire> broken)
    : bus(bus), base(base), wires(std::move(wiring.wires)),
      attachment(bus, base, [this] { return StatusRegisterFor(levels()); })
{
    if (!broken)
        return;
    const std::size_t wire = WireFrom(wires, broken->output);
    switch (broken->kind) {
    case BrokenWire::Kind::Open:
        // Without its wire, the input keeps the high level that NothingDriven gives it in
        // levels().
        wires.erase(wires.begin() + static_cast<std::ptrdiff_t>(wire));
        break;
    case BrokenWire::Kind::InputLow:
        lowInput = wires[wire].input;
        break;
    case BrokenWire::Kind::Crossed:
        // For Norton with output 2, wires 2-15 and 3-13 become 2-13 and 3-15.
        std::swap(wires[wire].input, wires[(wire + 1) % wires.size()].input);
        break;
    }
}

PinLevels LoopbackPlug::levels() const
{
    const PinLevels outputs =
        ConnectorLevels(bus.registerValue(base), bus.registerValue(base + ControlOffset), NothingDriven);
    PinLevels levels = outputs;
    // Each wire reads from outputs and writes to levels, so the order of the wires does not affect
    // what an input takes.
    for (const PlugWire& wire : wires)
        levels = LevelsWithPin(levels, wire.input, PinLevel(outputs, wire.output));
    // Comes last so that the short to ground overrides whatever the wire brought.
    return lowInput ? LevelsWithPin(levels, lowInput, false) : levels;
}
