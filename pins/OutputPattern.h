// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>

// A pattern on the output pins of the selected port (PortSet), put on it a step at a
// time: whoever runs it (the window, with a timer) calls step() once at the start and
// then at every interval() for as long as moves() says.
class OutputPattern {
public:
    enum class Kind {
        AllLow,      // every output pin low
        AllHigh,     // every output pin high
        Alternating, // the data lines 55, AA, 55, ... (every line blinks, each against its neighbours)
        WalkingOne,  // one data line high at a time, D0 to D7 and round again
        Blinking,    // one output pin turned round at every step, the others left as they are
    };

    static constexpr double SlowestHertz = 0.5;
    static constexpr double FastestHertz = 10.0;

    // hertz: how many whole cycles (high and low) a blinking line goes through in a
    // second; a moving pattern steps twice in such a cycle. pin: the output pin that
    // Blinking turns round. std::invalid_argument for a rate outside 0.5 to 10 Hz, or a
    // pin that is no output.
    explicit OutputPattern(Kind kind, double hertz = 1.0, int pin = 2);

    Kind kind() const { return patternKind; }
    double hertz() const { return rate; }
    int pin() const { return blinkingPin; }
    // False for AllLow and AllHigh, whose first step is the whole pattern.
    bool moves() const;
    // The time from one step to the next.
    std::chrono::nanoseconds interval() const;

    // Puts the pattern's next step on the port.
    void step();

private:
    Kind patternKind;
    double rate;
    int blinkingPin;
    std::uint64_t stepsTaken = 0;
};
