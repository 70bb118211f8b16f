// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/ConnectorPins.h"
#include "hardware/PortSet.h"
#include "pins/OutputPattern.h"
#include "tests/support/SimulatedPortTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using namespace std::chrono_literals;
using PatternKind = OutputPattern::Kind;

// Steps a pattern on the simulated port and turns the registers back into connector pins, so the
// expectations speak of levels at the plug and the inversion of some control lines does not show
// in them.
class OutputPatternTest : public SimulatedPortTest {
protected:
    // The output pins that stand high on the connector after each of the steps, as the
    // device side reads the registers: "2 4 6 8", "-" for none.
    std::vector<std::string> HighOutputsAfterSteps(OutputPattern& pattern, int steps)
    {
        std::vector<std::string> shown;
        for (int step = 0; step < steps; ++step) {
            pattern.step();
            // The status byte is given as 0 because it decides just the input pins, which the loop
            // below leaves out.
            const PinLevels levels = ConnectorLevels(bus.registerValue(0x378), bus.registerValue(0x37A), 0);
            std::string high;
            for (const ConnectorPin& pin : ConnectorPins) {
                if (pin.direction == PinDirection::ToDevice && PinLevel(levels, pin.number))
                    high += (high.empty() ? "" : " ") + std::to_string(pin.number);
            }
            // The dash keeps a step with no high pin visible in the list.
            shown.push_back(high.empty() ? "-" : high);
        }
        return shown;
    }
};

TEST_F(OutputPatternTest, EachPatternPutsItsStepsOnTheConnector)
{
    // The pin matters for blinking alone; the other kinds pass 2. Blinking starts by turning the
    // pin over from its reset level: AUTOFEED and D7 go high first, INIT, high after the reset,
    // goes low. The ninth step of the walking one is back at pin 2.
    const struct {
        const char* what;
        PatternKind kind;
        int pin;
        std::vector<std::string> steps;
    } cases[] = {
        {"all low", PatternKind::AllLow, 2, {"-", "-"}},
        {"all high", PatternKind::AllHigh, 2, {"1 2 3 4 5 6 7 8 9 14 16 17", "1 2 3 4 5 6 7 8 9 14 16 17"}},
        // Data 55 then AA; the control lines stay as the reset left them (INIT high).
        {"55/AA", PatternKind::Alternating, 2, {"2 4 6 8 16", "3 5 7 9 16", "2 4 6 8 16"}},
        {"walking one", PatternKind::WalkingOne, 2,
         {"2 16", "3 16", "4 16", "5 16", "6 16", "7 16", "8 16", "9 16", "2 16"}},
        {"AUTOFEED blinking", PatternKind::Blinking, 14, {"14 16", "16", "14 16"}},
        {"D7 blinking", PatternKind::Blinking, 9, {"9 16", "16", "9 16"}},
        {"INIT blinking", PatternKind::Blinking, 16, {"-", "16", "-"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Patterns such as 55/AA leave the control lines alone, so without the reset the lines
        // raised by "all high" would still show in the next case.
        ResetLines();
        OutputPattern pattern(c.kind, 2.0, c.pin);
        EXPECT_EQ(HighOutputsAfterSteps(pattern, static_cast<int>(c.steps.size())), c.steps);
    }
}

TEST_F(OutputPatternTest, AMovingPatternStepsTwiceInACycleOfItsRate)
{
    // Two steps make a cycle, so the interval is 1 / (2 * hertz): 4 Hz gives 125 ms. The still
    // patterns have an interval too, but moves() is false for them.
    const struct {
        PatternKind kind;
        double hertz;
        bool moves;
        std::chrono::nanoseconds interval;
    } cases[] = {
        {PatternKind::Blinking, 0.5, true, 1s},         {PatternKind::Blinking, 10.0, true, 50ms},
        {PatternKind::Alternating, 1.0, true, 500ms},   {PatternKind::WalkingOne, 4.0, true, 125ms},
        {PatternKind::AllLow, 1.0, false, 500ms},       {PatternKind::AllHigh, 1.0, false, 500ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hertz);
        const OutputPattern pattern(c.kind, c.hertz);
        EXPECT_EQ(pattern.moves(), c.moves);
        EXPECT_EQ(pattern.interval(), c.interval);
    }
}

TEST_F(OutputPatternTest, RefusesARateOutsideItsRangeAndABlinkingPinThatIsNoOutput)
{
    // 0.49 and 10.01 lie just outside the range of 0.5 to 10. NaN compares false with everything,
    // so a test for too low or too high alone would let it through.
    for (const double hertz : {0.49, 10.01, 0.0, -1.0, std::nan("")})
        EXPECT_THROW(OutputPattern(PatternKind::Blinking, hertz, 2), std::invalid_argument) << hertz;
    // 10 and 15 are inputs, 18 and 25 ground: pins of the connector, but not outputs. 26 is past
    // its 25 pins and gets a different exception.
    for (const int pin : {10, 15, 18, 25})
        EXPECT_THROW(OutputPattern(PatternKind::Blinking, 1.0, pin), std::invalid_argument) << pin;
    EXPECT_THROW(OutputPattern(PatternKind::Blinking, 1.0, 26), std::out_of_range);
    // The refusal comes before the port is touched.
    EXPECT_TRUE(recording.accesses().empty());
}
} // namespace
