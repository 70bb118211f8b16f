// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/LoopbackCheck.h"

#include "hardware/Delays.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "pins/PinAccess.h"
#include "pins/PortPins.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int DataValues = 256;

// What the inputs read while one output was driven high with every other output low,
// and low with every other output high.
struct Probe {
    int output;
    PortLevels outputHigh;
    PortLevels outputLow;
};

// The inputs once the outputs stand at their levels. The wait lets an input that a
// pull-up raises through a long cable settle before it is read.
PortLevels InputsWith(PortLevels outputs)
{
    DriveOutputs(outputs);
    ShortDelay();
    return ReadInputLevels();
}

std::vector<Probe> ProbeEveryOutput()
{
    const PortLevels outputs = PinsWithRole(PinRole::Output);
    std::vector<Probe> probes;
    for (const PortPin& pin : PortPins()) {
        if (pin.role != PinRole::Output)
            continue;
        const PortLevels high = InputsWith(WithPinLevel(0, pin.number, true));
        const PortLevels low = InputsWith(WithPinLevel(outputs, pin.number, false));
        probes.push_back({pin.number, high, low});
    }
    return probes;
}

InputFinding FindInput(int input, const std::vector<Probe>& probes)
{
    std::vector<int> followed;
    bool everHigh = false;
    bool everLow = false;
    for (const Probe& probe : probes) {
        const bool highWithOutputHigh = LevelOfPin(probe.outputHigh, input);
        const bool highWithOutputLow = LevelOfPin(probe.outputLow, input);
        if (highWithOutputHigh && !highWithOutputLow)
            followed.push_back(probe.output);
        everHigh = everHigh || highWithOutputHigh || highWithOutputLow;
        everLow = everLow || !highWithOutputHigh || !highWithOutputLow;
    }
    using Kind = InputFinding::Kind;
    if (followed.size() == 1)
        return {input, Kind::Follows, followed.front()};
    if (!everLow)
        return {input, Kind::AlwaysHigh};
    if (!everHigh)
        return {input, Kind::AlwaysLow};
    return {input, Kind::FollowsNoSinglePin};
}

const InputFinding& FindingOf(const std::array<InputFinding, 5>& inputs, int input)
{
    return *std::find_if(inputs.begin(), inputs.end(), [input](const InputFinding& f) { return f.input == input; });
}

std::array<WireFinding, 5> JudgeWires(const LoopbackWiring& wiring, const std::array<InputFinding, 5>& inputs)
{
    std::array<WireFinding, 5> wires;
    std::transform(wiring.wires.begin(), wiring.wires.end(), wires.begin(), [&inputs](const LoopbackWire& wire) {
        return WireFinding{wire, FindingOf(inputs, wire.input)};
    });
    return wires;
}

long WiresOk(const LoopbackWiring& wiring, const std::array<InputFinding, 5>& inputs)
{
    const auto wires = JudgeWires(wiring, inputs);
    return std::count_if(wires.begin(), wires.end(), [](const WireFinding& wire) { return wire.ok(); });
}

// The wiring that more wires follow than any other; none where the most are followed
// by no wire, or by as many as another's.
const LoopbackWiring* RecognisedPlug(const std::array<InputFinding, 5>& inputs)
{
    const LoopbackWiring* best = nullptr;
    long bestOk = 0;
    bool tied = false;
    for (const LoopbackWiring& wiring : LoopbackWirings()) {
        const long ok = WiresOk(wiring, inputs);
        if (ok > bestOk) {
            best = &wiring;
            bestOk = ok;
            tied = false;
        } else if (ok == bestOk) {
            tied = true;
        }
    }
    return tied ? nullptr : best;
}

DataReadBack ReadBackData()
{
    DataReadBack readBack;
    std::vector<std::uint8_t> reads;
    for (int value = 0; value < DataValues; ++value) {
        const auto written = static_cast<std::uint8_t>(value);
        PortOut(PortSet.DataPort, written);
        const std::uint8_t read = PortIn(PortSet.DataPort);
        reads.push_back(read);
        if (read == written)
            continue;
        if (readBack.wrong++ == 0) {
            readBack.firstWritten = written;
            readBack.firstRead = read;
        }
        readBack.wrongBits |= static_cast<std::uint8_t>(read ^ written);
    }
    readBack.readsOneValue = std::all_of(reads.begin(), reads.end(), [&reads](std::uint8_t r) { return r == reads[0]; });
    return readBack;
}

LoopbackResult CheckLines()
{
    LoopbackResult result;
    const std::vector<Probe> probes = ProbeEveryOutput();
    auto input = result.inputs.begin();
    for (const PortPin& pin : PortPins()) {
        if (pin.role == PinRole::Input)
            *input++ = FindInput(pin.number, probes);
    }
    result.plug = RecognisedPlug(result.inputs);
    if (result.plug)
        result.wires = JudgeWires(*result.plug, result.inputs);
    result.readBack = ReadBackData();
    return result;
}
} // namespace

LoopbackResult RunLoopbackCheck()
{
    LoopbackResult result;
    try {
        result = CheckLines();
    } catch (...) {
        // The fault of the access on its way out is the one to report; a port that has
        // just refused an access will most likely refuse the reset too.
        try {
            ResetLines();
        } catch (...) {
        }
        throw;
    }
    ResetLines();
    return result;
}

int LoopbackExitStatus(const LoopbackResult& result)
{
    if (!result.plug)
        return 3;
    const bool wiresOk =
        std::all_of(result.wires.begin(), result.wires.end(), [](const WireFinding& wire) { return wire.ok(); });
    return wiresOk && result.readBack.ok() ? 0 : 1;
}
