// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowPlacement.h"
#include "tests/support/GeometryPrinters.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct FitCase {
    const char* what;
    QRect frame;
    QRect area;
    QPoint expected;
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

struct CompanionCase {
    const char* what;
    QRect area;
    QRect mainFrame;
    QSize size;
    QPoint expected;
    friend void PrintTo(const CompanionCase& c, std::ostream* out) { *out << c.what; }
};

class CompanionFrameTest : public ::testing::TestWithParam<CompanionCase> {};

TEST_P(CompanionFrameTest, GoesBesideElseBelowElseOverTheMainWindowsRightPart)
{
    const CompanionCase& c = GetParam();
    const QRect placed = CompanionFrame(c.mainFrame, c.size, c.area, 16);
    EXPECT_EQ(placed.topLeft(), c.expected);
    EXPECT_EQ(placed.size(), c.size);
    if (c.size.width() <= c.area.width() && c.size.height() <= c.area.height()) {
        EXPECT_TRUE(c.area.contains(placed)) << "inside the area";
    }
}

const CompanionCase CompanionCases[] = {
    {"room on the right: beside, tops level", {0, 0, 1920, 1080}, {316, 115, 500, 481}, {799, 541}, {832, 115}},
    {"room on the right only lower: beside, moved up", {0, 0, 1920, 600}, {316, 115, 500, 481}, {799, 541}, {832, 59}},
    {"no room right, room below: below, moved left", {0, 0, 1080, 1920}, {316, 115, 500, 481}, {799, 541}, {281, 612}},
    {"1366 x 768: over the main window's right part", {0, 0, 1366, 768}, {316, 115, 500, 481}, {799, 541}, {567, 115}},
    {"scale 1.5 on 1920 x 1080", {0, 0, 1280, 720}, {316, 115, 499, 473}, {799, 533}, {481, 115}},
    {"scale 2 on 1920 x 1080: over, and up to fit", {0, 0, 960, 540}, {316, 71, 500, 469}, {798, 529}, {162, 11}},
    {"larger than the area: left and top edges on it", {0, 0, 640, 480}, {140, 0, 500, 469}, {799, 541}, {0, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, CompanionFrameTest, ::testing::ValuesIn(CompanionCases));
} // namespace
