// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/InputChangeCounts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {
// Builds reads of the port by hand and checks how often InputChangeCounts saw each input change.
// Pin n is bit n - 1 of the levels, so pin 10 is 0x200, and an empty list gives 0, all pins low.
PortLevels High(std::initializer_list<int> pins)
{
    PortLevels levels = 0;
    for (const int pin : pins)
        levels |= PortLevels{1} << (pin - 1);
    return levels;
}

std::vector<int> CountsOfInputs(const InputChangeCounts& counts)
{
    std::vector<int> all;
    for (const int pin : {10, 11, 12, 13, 15})
        all.push_back(counts.count(pin));
    return all;
}

TEST(InputChangeCountsTest, EachInputCountsItsOwnChangesFromTheFirstReadOn)
{
    InputChangeCounts counts;
    // Reads of pins 10, 11, 12, 13, 15 (and outputs, which do not count) one after another.
    for (const PortLevels read : {High({10, 11, 2}), High({11, 3}), High({11, 12}), High({12}), High({12}),
                                  High({12, 15, 2, 14})})
        counts.observe(read);
    // Pin 10 falls at the second read, 12 rises at the third, 11 falls at the fourth and 15 rises
    // at the sixth. The first read is only the starting point, or 10 and 11 would stand at 2.
    EXPECT_EQ(CountsOfInputs(counts), (std::vector<int>{1, 1, 1, 0, 1}));
    EXPECT_EQ(counts.count(2), 0) << "an output is not counted";
}

TEST(InputChangeCountsTest, AResetStartsTheCountsAtNoughtAndTheNextChangeStillCounts)
{
    InputChangeCounts counts;
    counts.observe(High({10}));
    counts.observe(High({}));
    // The reset clears the counts but keeps the last levels: pin 10 was low, so its rise at the
    // next read counts as 1.
    counts.reset();
    EXPECT_EQ(CountsOfInputs(counts), (std::vector<int>{0, 0, 0, 0, 0}));
    counts.observe(High({10}));
    EXPECT_EQ(counts.count(10), 1);
}
} // namespace
