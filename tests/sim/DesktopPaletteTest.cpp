// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's window on desktops' palettes, light and dark: it takes the desktop's
// palette, and every text of its views, the marked shortfalls too, reads at 4.5:1 or
// better on a picture of the window.
#include "desktop/Contrast.h"
#include "desktop/ViewWidgets.h"
#include "sim/TimingView.h"
#include "tests/support/ShownContrast.h"
#include "tests/support/SimWindowFixture.h"

#include <QTest>

namespace {
class DesktopPaletteTest : public SimWindowFixture, public ::testing::WithParamInterface<DesktopPalette> {};

TEST_P(DesktopPaletteTest, TheWindowTakesTheDesktopsPaletteAndEveryTextReads)
{
    const ScopedDesktopPalette desktop(GetParam().palette);
    show();
    device.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&device));
    walkTo(4);
    {
        // A count that jumps between its top and zero: every wait of the shift falls short.
        bool top = false;
        const ScopedTimerCount jumping([&top] { return (top = !top) ? std::uint16_t{65535} : std::uint16_t{0}; });
        nextStep();
    }
    ASSERT_GT(programmer.timing().lastTransfer()->shortfalls(), 0);
    EXPECT_EQ(device.palette().color(QPalette::Window), GetParam().palette.color(QPalette::Window));
    int measured = 0;
    for (ViewLabel* label : device.findChildren<ViewLabel*>()) {
        if (!label->isVisibleTo(&device) || label->text().isEmpty())
            continue;
        ++measured;
        EXPECT_GE(ShownContrast(ShownInWindow(*label)), ReadableContrast) << label->text().toStdString();
    }
    EXPECT_GT(measured, 60) << "the connector's rows, the chains, the status pins and the timing";
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopPaletteTest, ::testing::ValuesIn(DesktopPalettes()));
} // namespace
