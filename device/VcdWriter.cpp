// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/VcdWriter.h"

#include <array>
#include <cstdint>
#include <sstream>

namespace {
constexpr int VectorBits = 8;
constexpr const char* ConnectorScope = "connector";
constexpr const char* SequenceScope = "sequence";

// What a wire of the dump shows.
enum class Source { Pin, DataBit, StepBit };

// One entry of the declaration table. Its position there is not stored: the same index selects the
// bit in WireValues and the identifier code, so both follow from the order alone.
struct Wire {
    const char* scope; // ConnectorScope or SequenceScope
    Source source;
    int index; // the pin's index in ConnectorPins, or the bit of the vector
};

constexpr std::size_t WireCount = ConnectorPins.size() + 2 * VectorBits;

// The values of all wires at one time: wire i at bit i.
using WireValues = std::uint64_t;
static_assert(WireCount <= 64, "every wire has a bit in WireValues");
// The characters '!' (33) to '~' (126) give 94 codes, so the limit of 64 wires above is reached
// first.
static_assert('!' + WireCount - 1 <= '~', "every wire has a printable code of one character");

// Every wire in the order declared: the pins, then the vectors, each from its highest
// bit down.
constexpr std::array<Wire, WireCount> DeclaredWires()
{
    std::array<Wire, WireCount> wires{};
    std::size_t next = 0;
    for (std::size_t index = 0; index < ConnectorPins.size(); ++index)
        wires[next++] = {ConnectorScope, Source::Pin, static_cast<int>(index)};
    for (int bit = VectorBits - 1; bit >= 0; --bit)
        wires[next++] = {ConnectorScope, Source::DataBit, bit};
    for (int bit = VectorBits - 1; bit >= 0; --bit)
        wires[next++] = {SequenceScope, Source::StepBit, bit};
    return wires;
}

constexpr std::array<Wire, WireCount> Wires = DeclaredWires();

// Identifier codes: one printable character a wire, from "!" on.
char CodeOf(std::size_t wireIndex)
{
    return static_cast<char>('!' + wireIndex);
}

std::string ReferenceOf(const Wire& wire)
{
    switch (wire.source) {
    case Source::Pin:
        return PinSignalName(ConnectorPins[static_cast<std::size_t>(wire.index)]);
    case Source::DataBit:
        return "data [" + std::to_string(wire.index) + ']';
    case Source::StepBit:
        return "step [" + std::to_string(wire.index) + ']';
    }
    return {};
}

bool ValueOf(const Wire& wire, PinLevels levels, std::int32_t step)
{
    switch (wire.source) {
    case Source::Pin:
        return PinLevel(levels, ConnectorPins[static_cast<std::size_t>(wire.index)].number);
    case Source::DataBit:
        return (DataLines(levels) >> wire.index) & 1;
    case Source::StepBit:
        // The conversion to unsigned makes the shift work on the plain bit pattern. Higher bits
        // are dropped: step 300 (256 + 44) shows as 44.
        return (static_cast<std::uint32_t>(step) >> wire.index) & 1;
    }
    return false;
}

WireValues ValuesOf(PinLevels levels, std::int32_t step)
{
    WireValues values = 0;
    for (std::size_t index = 0; index < Wires.size(); ++index)
        if (ValueOf(Wires[index], levels, step))
            values |= WireValues{1} << index;
    return values;
}

void WriteHeader(std::ostringstream& out)
{
    out << "$version velmora-sim $end\n"
        << "$timescale 1 ns $end\n";
    // Scopes are compared by pointer, not by text, which works because each wire takes its scope
    // from one of the two constants. The wires of a scope must stay next to each other in the
    // table, or the scope would be opened twice.
    const char* scope = nullptr;
    for (std::size_t index = 0; index < Wires.size(); ++index) {
        if (Wires[index].scope != scope) {
            if (scope)
                out << "$upscope $end\n";
            scope = Wires[index].scope;
            out << "$scope module " << scope << " $end\n";
        }
        out << "$var wire 1 " << CodeOf(index) << ' ' << ReferenceOf(Wires[index]) << " $end\n";
    }
    // The loop closes a scope only when the next one starts, so the last is closed here.
    out << "$upscope $end\n"
        << "$enddefinitions $end\n";
}

// Writes a line for each wire whose bit is set in changed, its level taken from the same bit of
// values. Bits of changed beyond the last wire are not looked at, so a mask of all ones means
// every wire.
void WriteValues(std::ostringstream& out, WireValues values, WireValues changed)
{
    for (std::size_t index = 0; index < Wires.size(); ++index)
        if ((changed >> index) & 1)
            out << ((values >> index) & 1 ? '1' : '0') << CodeOf(index) << '\n';
}

// The stamp of a change sinceStart after the start, at least one after the previous.
std::int64_t TimeAfter(std::int64_t previous, std::chrono::nanoseconds sinceStart)
{
    // With previous at 500, a change at 500 or at 480 gets 501, and a further one at 501 gets 502.
    return sinceStart.count() > previous ? sinceStart.count() : previous + 1;
}
} // namespace

std::string VcdText(const LineTrace& trace, std::chrono::nanoseconds end)
{
    std::ostringstream out;
    WriteHeader(out);
    WireValues previous = ValuesOf(trace.initialLevels(), LineTrace::NoStep);
    out << "#0\n$dumpvars\n";
    WriteValues(out, previous, ~WireValues{0});
    out << "$end\n";
    // Time 0 belongs to the initial levels written above, so a change stamped at the very start of
    // the trace comes out at 1.
    std::int64_t previousTime = 0;
    for (const LineTrace::Change& change : trace.changes()) {
        const WireValues values = ValuesOf(change.levels, change.step);
        // The stamp carried on is the one written, not the measured one, so a change that was
        // moved can push the next one on as well.
        previousTime = TimeAfter(previousTime, change.at - trace.start());
        out << '#' << previousTime << '\n';
        // The exclusive or leaves a bit set just where the level differs: 0b0110 after 0b0100
        // writes wire 1 alone. Where nothing visible changed, the time stamp stands without
        // values.
        WriteValues(out, values, values ^ previous);
        previous = values;
    }
    out << '#' << TimeAfter(previousTime, end - trace.start()) << '\n';
    return out.str();
}
