// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowPlacement.h"
#include "tests/support/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
// Checks the arithmetic that keeps windows inside a screen area: FitInside moves one frame,
// ScrolledSize cuts a size to a room and adds scroll bars, and CompanionPlacement sets a second
// window beside or below the main one. Two parameterised fixtures take their rows from FitCases
// and CompanionCases through GetParam, while the scroll bar test loops over a table of its own.
// The expected values are plain pixel sums, so changing an area, the gap or the bar width means
// working them out again.
struct FitCase {
    const char* what;
    QRect frame;
    QRect area;
    QPoint expected;
    // GoogleTest finds this friend through the argument's type and prints a row by its name
    // instead of by its raw bytes.
    friend void PrintTo(const FitCase& c, std::ostream* out) { *out << c.what; }
};

class FitInsideTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitInsideTest, MovesTheFrameByTheLeastThatMakesItFit)
{
    const FitCase& c = GetParam();
    const QRect placed = FitInside(c.frame, c.area);
    EXPECT_EQ(placed.topLeft(), c.expected);
    EXPECT_EQ(placed.size(), c.frame.size());
}

// A frame moves only along the axis where it sticks out: 867 + 500 is 1367, one past 1366, so x
// becomes 866, and 540 - 469 gives y 71. No position fits a frame larger than the area; its left
// and top edges win then.
const FitCase FitCases[] = {
    {"fits: stays", {316, 115, 500, 481}, {0, 0, 1366, 768}, {316, 115}},
    {"fits exactly at the bottom-right corner", {866, 287, 500, 481}, {0, 0, 1366, 768}, {866, 287}},
    {"one pixel past the right edge", {867, 115, 500, 481}, {0, 0, 1366, 768}, {866, 115}},
    {"past the bottom: scale 2 on 1920 x 1080", {316, 115, 500, 469}, {0, 0, 960, 540}, {316, 71}},
    {"past the left and top edges", {-40, -5, 500, 481}, {0, 0, 1366, 768}, {0, 0}},
    {"area below a panel, right of a dock", {316, 10, 500, 481}, {48, 30, 1318, 738}, {316, 30}},
    {"wider and higher than the area: left and top edges on the area's", {100, 100, 900, 700}, {0, 0, 800, 600}, {0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, FitInsideTest, ::testing::ValuesIn(FitCases));

// A scroll bar is 15 pixels here; the room is 400 x 300.
TEST(ScrolledSizeTest, CutsToTheRoomWithTheScrollBarsTheCutSidesNeed)
{
    const struct {
        const char* what;
        QSize natural;
        QSize expected;
    } cases[] = {
        {"fits: its own size", {300, 200}, {300, 200}},
        {"fits exactly", {400, 300}, {400, 300}},
        {"too wide: a bar along the bottom, 15 higher", {500, 200}, {400, 215}},
        {"too tall: a bar along the side, 15 wider", {300, 400}, {315, 300}},
        {"too wide, and the bottom bar makes it too tall", {500, 290}, {400, 300}},
        {"too tall, and the side bar makes it too wide", {390, 400}, {400, 300}},
        {"both too large", {900, 900}, {400, 300}},
    };
    // One bar can call for the other: 500 x 290 needs a bottom bar for its width, 290 + 15 is 305
    // and passes 300, so both sides end at the room's size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScrolledSize(c.natural, {400, 300}, 15), c.expected);
    }
}

struct CompanionCase {
    const char* what;
    QRect area;
    QRect mainFrame;
    QSize natural;
    QRect expectedMain;
    QRect expectedCompanion;
    friend void PrintTo(const CompanionCase& c, std::ostream* out) { *out << c.what; }
};

class CompanionPlacementTest : public ::testing::TestWithParam<CompanionCase> {};

constexpr QSize Least(150, 100);
constexpr int ScrollBar = 15;

TEST_P(CompanionPlacementTest, PlacesBothInsideTheAreaApartWhereTheyFit)
{
    const CompanionCase& c = GetParam();
    // The last argument is the gap between the frames: 316 + 500 + 16 puts the companion at x 832.
    const FramePair placed = CompanionPlacement(c.mainFrame, {c.natural, Least, ScrollBar}, c.area, 16);
    EXPECT_EQ(placed.main, c.expectedMain);
    EXPECT_EQ(placed.companion, c.expectedCompanion);
    // These checks need an area wide enough for the least companion beside the main window. For a
    // main window 500 wide that is 500 + 16 + 150 = 666, so the area 640 wide skips them and its
    // two frames overlap, while the one 700 wide is checked.
    if (c.area.width() >= c.mainFrame.width() + 16 + Least.width()) {
        EXPECT_TRUE(c.area.contains(placed.main) && c.area.contains(placed.companion)) << "inside the area";
        EXPECT_FALSE(placed.main.intersects(placed.companion)) << "apart";
        EXPECT_GE(placed.companion.width(), Least.width());
        EXPECT_GE(placed.companion.height(), Least.height());
    }
}

// Cutting one side adds a bar to the other: right of a dock the area ends at 1348, which leaves
// 1348 - 564 = 784 of 799 pixels, and the height grows from 541 to 556.
const CompanionCase CompanionCases[] = {
    {"room on the right: beside, tops level", {0, 0, 1920, 1080}, {316, 115, 500, 481}, {799, 541},
     {316, 115, 500, 481}, {832, 115, 799, 541}},
    {"room on the right only lower: beside, moved up", {0, 0, 1920, 600}, {316, 115, 500, 481}, {799, 541},
     {316, 115, 500, 481}, {832, 59, 799, 541}},
    {"no room right, room below: below, moved left", {0, 0, 1080, 1920}, {316, 115, 500, 481}, {799, 541},
     {316, 115, 500, 481}, {281, 612, 799, 541}},
    {"1366 x 768: the main window moves left by the least that makes room", {0, 0, 1366, 768},
     {316, 115, 500, 481}, {799, 541}, {51, 115, 500, 481}, {567, 115, 799, 541}},
    {"area right of a dock: shrunk, the main window at the area's edge", {48, 0, 1300, 768},
     {316, 115, 500, 481}, {799, 541}, {48, 115, 500, 481}, {564, 115, 784, 556}},
    {"scale 1.5 on 1920 x 1080: shrunk to the room right, a scroll bar below", {0, 0, 1280, 720},
     {316, 115, 499, 473}, {799, 533}, {0, 115, 499, 473}, {515, 115, 765, 548}},
    {"scale 2 on 1920 x 1080, higher than the screen: both scroll bars", {0, 0, 960, 540}, {316, 71, 500, 469},
     {798, 545}, {0, 71, 500, 469}, {516, 0, 444, 540}},
    {"narrow and high: shrunk below, where more of it shows", {0, 0, 700, 900}, {200, 115, 500, 481}, {799, 541},
     {200, 0, 500, 481}, {0, 497, 700, 403}},
    {"no room for its least size: right of the main window, inside the area", {0, 0, 640, 480},
     {140, 0, 500, 469}, {799, 541}, {140, 0, 500, 469}, {0, 0, 640, 480}},
};
INSTANTIATE_TEST_SUITE_P(Cases, CompanionPlacementTest, ::testing::ValuesIn(CompanionCases));
} // namespace
