// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ConnectorFace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace {
// The pins of a row in the order they stand from left to right on the face.
std::vector<int> RowFromLeft(ConnectorFace face, double row)
{
    // The map sorts the pins by their x. Two pins at the same place would leave just the later
    // one, so the row would come out too short and the comparison fail.
    std::map<double, int> byPlace;
    for (int pin = 1; pin <= 25; ++pin) {
        const QPointF slot = PinSlot(pin, face);
        // The rows are told apart by an exact comparison, so y has to be exactly 0 or 1, not
        // merely close to it.
        if (slot.y() == row)
            byPlace[slot.x()] = pin;
    }
    std::vector<int> pins;
    for (const auto& [x, pin] : byPlace)
        pins.push_back(pin);
    return pins;
}

// Counts up or down, whichever leads from first to last, with both ends included: Counting(13, 1)
// gives 13, 12 and so on to 1.
std::vector<int> Counting(int first, int last)
{
    std::vector<int> pins;
    for (int pin = first; first <= last ? pin <= last : pin >= last; pin += first <= last ? 1 : -1)
        pins.push_back(pin);
    return pins;
}

TEST(ConnectorFaceTest, TheSocketSeenFromOutsideHasPinOneUpperRightThePlugSeenFromItsPinsUpperLeft)
{
    EXPECT_EQ(RowFromLeft(ConnectorFace::Socket, 0), Counting(13, 1));
    EXPECT_EQ(RowFromLeft(ConnectorFace::Socket, 1), Counting(25, 14));
    EXPECT_EQ(RowFromLeft(ConnectorFace::Plug, 0), Counting(1, 13));
    EXPECT_EQ(RowFromLeft(ConnectorFace::Plug, 1), Counting(14, 25));
}

TEST(ConnectorFaceTest, EachLowerPinStandsHalfwayBetweenTwoUpperOnes)
{
    for (const ConnectorFace face : {ConnectorFace::Socket, ConnectorFace::Plug}) {
        const std::vector<int> upper = RowFromLeft(face, 0);
        const std::vector<int> lower = RowFromLeft(face, 1);
        // The loop reads upper[index + 1], so the upper row must have one pin more than the lower:
        // 13 against 12.
        ASSERT_EQ(lower.size() + 1, upper.size());
        // Both rows run from left to right, so the same index works for both faces: index 0 is pin
        // 14 between 1 and 2 on the plug, and pin 25 between 13 and 12 on the socket.
        for (std::size_t index = 0; index < lower.size(); ++index)
            EXPECT_DOUBLE_EQ(PinSlot(lower[index], face).x(),
                             (PinSlot(upper[index], face).x() + PinSlot(upper[index + 1], face).x()) / 2)
                << "pin " << lower[index];
    }
}

struct StepCase {
    ConnectorFace face;
    int pin;
    PinStep step;
    // Empty where no pin stands that way and the arrow leads nowhere.
    std::optional<int> expected;
    // GoogleTest finds this by argument lookup and names a failed case with it. The step's value
    // is the index into the names, so their order has to follow that of PinStep.
    friend void PrintTo(const StepCase& c, std::ostream* out)
    {
        const char* steps[] = {"left", "right", "up", "down"};
        *out << (c.face == ConnectorFace::Socket ? "socket" : "plug") << ", pin " << c.pin << ", "
             << steps[static_cast<int>(c.step)];
    }
};

class PinBesideTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(PinBesideTest, AnArrowMovesToThePinThatStandsThatWay)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(PinBeside(c.pin, c.step, c.face), c.expected);
}

constexpr auto Socket = ConnectorFace::Socket;
constexpr auto Plug = ConnectorFace::Plug;
// A lower pin stands between two upper ones, so up and down need a fixed choice. Down goes to the
// lower pin on the right (socket 2 to 14), or to the left one at the right end, where there is no
// other (socket 1 to 14). Up goes to the upper pin on the left (socket 14 to 2, plug 25 to 12).
const StepCase StepCases[] = {
    {Socket, 1, PinStep::Left, 2},     {Socket, 1, PinStep::Right, std::nullopt},
    {Socket, 13, PinStep::Left, std::nullopt}, {Socket, 7, PinStep::Right, 6},
    {Socket, 1, PinStep::Down, 14},    {Socket, 2, PinStep::Down, 14},
    {Socket, 13, PinStep::Down, 25},   {Socket, 14, PinStep::Up, 2},
    {Socket, 25, PinStep::Up, 13},     {Socket, 14, PinStep::Left, 15},
    {Socket, 14, PinStep::Down, std::nullopt}, {Socket, 5, PinStep::Up, std::nullopt},
    {Plug, 1, PinStep::Right, 2},      {Plug, 1, PinStep::Left, std::nullopt},
    {Plug, 1, PinStep::Down, 14},      {Plug, 13, PinStep::Down, 25},
    {Plug, 14, PinStep::Up, 1},        {Plug, 25, PinStep::Up, 12},
    {Plug, 25, PinStep::Right, std::nullopt}, {Plug, 20, PinStep::Left, 19},
};
INSTANTIATE_TEST_SUITE_P(Cases, PinBesideTest, ::testing::ValuesIn(StepCases));

TEST(ConnectorFaceTest, UpUndoesDownAndDownUndoesUp)
{
    for (const ConnectorFace face : {Socket, Plug}) {
        // Each lower pin has an upper one to its left, so the result of Up can be dereferenced
        // here.
        for (int pin = 14; pin <= 25; ++pin)
            EXPECT_EQ(PinBeside(*PinBeside(pin, PinStep::Up, face), PinStep::Down, face), pin) << "pin " << pin;
        for (int pin = 1; pin <= 13; ++pin) {
            const int lower = *PinBeside(pin, PinStep::Down, face);
            // The upper pin at the right end is pin 1 on the socket and pin 13 on the plug. Down
            // takes it to the left, so Up doesn't lead back: socket 1 goes to 14, and 14 goes to
            // 2.
            const bool rightEnd = PinSlot(pin, face).x() == 12;
            if (!rightEnd) {
                EXPECT_EQ(PinBeside(lower, PinStep::Up, face), pin) << "pin " << pin;
            }
        }
    }
}
} // namespace
