// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/LoopbackReport.h"

#include "pins/PortPins.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int DataValues = 256;

// "pin 3 D1".
std::string PinLabel(int pin)
{
    return "pin " + std::to_string(pin) + " " + std::string(PortPinNumbered(pin).name);
}

// What the input did, where it was not what its wire asks for; instead: the words
// for an input that follows another pin than its wire's.
std::string Behaviour(const InputFinding& input, const char* instead)
{
    // A caller with a wire to compare against passes " instead"; one that only lists the inputs
    // passes an empty text.
    switch (input.kind) {
    case InputFinding::Kind::Follows:
        return "follows pin " + std::to_string(input.followed) + instead;
    case InputFinding::Kind::AlwaysHigh:
        return "always high (open wire, or stuck high)";
    case InputFinding::Kind::AlwaysLow:
        return "always low (shorted to ground)";
    case InputFinding::Kind::FollowsNoSinglePin:
        break;
    }
    return "changes, but follows no single output pin";
}

// "08": a byte as two hexadecimal digits.
std::string Hex(std::uint8_t byte)
{
    // Two digits and the closing zero fill the three characters exactly; a byte never needs more
    // than two digits.
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

std::string DataLineNames(std::uint8_t bits)
{
    std::string names;
    // Goes from the lowest bit up: 0x05 gives "D0, D2", and 0 gives an empty text.
    for (int bit = 0; bit < 8; ++bit) {
        if (bits & (1U << bit))
            names += (names.empty() ? "D" : ", D") + std::to_string(bit);
    }
    return names;
}

std::string ReadBackLine(const DataReadBack& readBack)
{
    if (readBack.ok())
        return "Data register: all 256 values read back";
    // Asked before the general case, which would also fit. The 256 values written all differ, so a
    // register that gives one byte gets at least 255 wrong, and firstRead is then that byte. With
    // a constant 00, value 00 matches and 01 is the first wrong one.
    if (readBack.readsOneValue)
        return "Data register: does not read back what is written (every read gives " +
               Hex(readBack.firstRead) +
               "): the port is in a mode that does not read back its data register, and a change of single data "
               "lines, which reads the register first, goes wrong on it";
    // With D3 stuck low, the 128 values that have this bit set go wrong: the first is 08 read back
    // as 00, and the lines named are D3 alone.
    return "Data register: " + std::to_string(readBack.wrong) + " of " + std::to_string(DataValues) +
           " values read back wrong (the first: " + Hex(readBack.firstWritten) + " read back as " +
           Hex(readBack.firstRead) + "); wrong in " + DataLineNames(readBack.wrongBits);
}

std::string ResultLine(const LoopbackResult& result)
{
    // Without a plug the wires were never judged, so they must not be counted.
    if (!result.plug)
        return "Result: no loopback plug recognised";
    const auto faults =
        std::count_if(result.wires.begin(), result.wires.end(), [](const WireFinding& wire) { return !wire.ok(); });
    std::string line = faults == 0 ? "Result: every wire ok"
                                   : "Result: " + std::to_string(faults) + " of " +
                                         std::to_string(result.wires.size()) + " wires at fault";
    // Added to either verdict, so a line can say that every wire is ok and still report the
    // register; LoopbackExitStatus gives 1 for that.
    if (!result.readBack.ok())
        line += "; the data register does not read back what is written";
    return line;
}

void AddPlugLines(const LoopbackResult& result, std::vector<std::string>& lines)
{
    // The plug is dereferenced unchecked; LoopbackReportLines calls this only where there is one.
    lines.push_back("Loopback plug: " + WiringCaption(*result.plug));
    for (const WireFinding& wire : result.wires)
        lines.push_back(WireLine(wire));
}

void AddNoPlugLines(const LoopbackResult& result, std::vector<std::string>& lines)
{
    // The sentence names exactly the first two wirings, so a third in the table would need new
    // wording here.
    const auto& wirings = LoopbackWirings();
    lines.push_back("no loopback plug recognised");
    lines.push_back("The inputs follow neither " + WiringCaption(wirings[0]) + " nor " + WiringCaption(wirings[1]) +
                    ":");
    for (const InputFinding& input : result.inputs)
        lines.push_back(PinLabel(input.input) + ": " + Behaviour(input, ""));
}
} // namespace

std::string WireLine(const WireFinding& finding)
{
    const std::string pins = PinLabel(finding.wire.output) + " -> " + PinLabel(finding.wire.input) + ": ";
    // The ok case has to be taken out first, because Behaviour would word a correct wire as
    // following its pin "instead".
    return pins + (finding.ok() ? "ok" : Behaviour(finding.input, " instead"));
}

std::vector<std::string> LoopbackReportLines(const LoopbackResult& result)
{
    std::vector<std::string> lines;
    if (result.plug)
        AddPlugLines(result, lines);
    else
        AddNoPlugLines(result, lines);
    // The data register is tested without regard to the plug, so its line comes in both cases.
    lines.push_back(ReadBackLine(result.readBack));
    lines.push_back(ResultLine(result));
    return lines;
}

std::string LoopbackReportText(const LoopbackResult& result)
{
    std::string text;
    for (const std::string& line : LoopbackReportLines(result))
        text += line + '\n';
    return text;
}
