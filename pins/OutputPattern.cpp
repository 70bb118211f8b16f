// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/OutputPattern.h"

#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "pins/PinAccess.h"
#include "pins/PortPins.h"

#include <stdexcept>
#include <string>

namespace {
// Checks a pattern when it is made and turns the count of its steps into port writes. The
// constructor checks rate and pin for every kind, so interval() and step() can rely on both.
// Alternating and walking bytes come from the count, blinking from the pin's present level.
constexpr std::uint8_t AlternatingBytes[] = {0x55, 0xAA};
constexpr int DataLineCount = 8;

void CheckPattern(double hertz, int pin)
{
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(hertz >= OutputPattern::SlowestHertz && hertz <= OutputPattern::FastestHertz))
        throw std::invalid_argument("a pattern's rate lies between 0.5 and 10 Hz");
    if (PortPinNumbered(pin).role != PinRole::Output)
        throw std::invalid_argument("pin " + std::to_string(pin) + " is no output");
}
} // namespace

OutputPattern::OutputPattern(Kind kind, double hertz, int pin) : patternKind(kind), rate(hertz), blinkingPin(pin)
{
    CheckPattern(hertz, pin);
}

bool OutputPattern::moves() const
{
    return patternKind != Kind::AllLow && patternKind != Kind::AllHigh;
}

std::chrono::nanoseconds OutputPattern::interval() const
{
    // Two steps make a cycle: 1 Hz gives 500,000,000 ns, 10 Hz gives 50,000,000 ns.
    return std::chrono::nanoseconds(static_cast<std::int64_t>(1e9 / (2 * rate)));
}

void OutputPattern::step()
{
    switch (patternKind) {
    case Kind::AllLow:
        DriveOutputs(0);
        break;
    case Kind::AllHigh:
        DriveOutputs(PinsWithRole(PinRole::Output));
        break;
    case Kind::Alternating:
        PortOut(PortSet.DataPort, AlternatingBytes[stepsTaken % 2]);
        break;
    case Kind::WalkingOne:
        // Steps 0 to 7 write 0x01 to 0x80; step 8 writes 0x01 again.
        PortOut(PortSet.DataPort, static_cast<std::uint8_t>(1U << (stepsTaken % DataLineCount)));
        break;
    case Kind::Blinking:
        SetPinLevel(blinkingPin, !ReadPinLevel(blinkingPin));
        break;
    }
    ++stepsTaken;
}
