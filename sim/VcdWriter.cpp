/*
 * Turns a recorded trace into the text of a value change dump, built up in one string stream: the
 * declarations, the levels at time 0, a stamp with the differing lines for each change, and a
 * closing stamp. A pin's index in ConnectorPins ties its declaration to its later values. The last
 * stamp and the last levels are carried from change to change, so the changes are written in the
 * trace's own order.
 */
#include "sim/VcdWriter.h"

#include <cstdint>
#include <sstream>

namespace {
// Identifier codes: one printable character a pin, from "!" on.
char CodeOf(std::size_t pinIndex)
{
    return static_cast<char>('!' + pinIndex);
}

void WriteHeader(std::ostringstream& out)
{
    out << "$version velmora-sim $end\n"
        << "$timescale 1 ns $end\n"
        << "$scope module connector $end\n";
    for (std::size_t index = 0; index < ConnectorPins.size(); ++index)
        out << "$var wire 1 " << CodeOf(index) << ' ' << PinSignalName(ConnectorPins[index]) << " $end\n";
    out << "$upscope $end\n"
        << "$enddefinitions $end\n";
}

void WriteValues(std::ostringstream& out, PinLevels levels, PinLevels changed)
{
    for (std::size_t index = 0; index < ConnectorPins.size(); ++index) {
        const int pin = ConnectorPins[index].number;
        if (PinLevel(changed, pin))
            out << (PinLevel(levels, pin) ? '1' : '0') << CodeOf(index) << '\n';
    }
}

// The stamp of a change sinceStart after the start, at least one after the previous.
std::int64_t TimeAfter(std::int64_t previous, std::chrono::nanoseconds sinceStart)
{
    // Stamps of 5, 5 and 3 ns come out as 5, 6 and 7. A first change at 0 becomes 1, clear of the
    // initial values at #0.
    return sinceStart.count() > previous ? sinceStart.count() : previous + 1;
}
} // namespace

std::string VcdText(const LineTrace& trace, std::chrono::nanoseconds end)
{
    std::ostringstream out;
    WriteHeader(out);
    const PinLevels allPins = ~PinLevels{0};
    out << "#0\n$dumpvars\n";
    WriteValues(out, trace.initialLevels(), allPins);
    out << "$end\n";
    std::int64_t previousTime = 0;
    PinLevels previous = trace.initialLevels();
    for (const LineTrace::Change& change : trace.changes()) {
        previousTime = TimeAfter(previousTime, change.at - trace.start());
        out << '#' << previousTime << '\n';
        // The exclusive or leaves a bit set just where a line differs from the levels before: 0110
        // to 0101 gives 0011, so two lines are written.
        WriteValues(out, change.levels, change.levels ^ previous);
        previous = change.levels;
    }
    out << '#' << TimeAfter(previousTime, end - trace.start()) << '\n';
    return out.str();
}
