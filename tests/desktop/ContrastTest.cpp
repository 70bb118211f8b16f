// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Contrast.h"

#include <gtest/gtest.h>

namespace {
struct ContrastCase {
    QColor first;
    QColor second;
    double ratio;
};

// The extremes, and grey on white at either side of 4.5:1 as the accessibility
// guidelines' own examples give them (#767676 passes, #777777 just fails).
TEST(ContrastRatio, ReckonsAsTheAccessibilityGuidelinesDo)
{
    const ContrastCase cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x80, 0x00, 0x00), QColor(0x80, 0x00, 0x00), 1.0},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
    };
    for (const ContrastCase& c : cases)
        EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.005)
            << c.first.name().toStdString() << " on " << c.second.name().toStdString();
}
} // namespace
