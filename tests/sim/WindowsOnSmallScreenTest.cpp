// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// On a 960 x 540 screen (1920 x 1080 at scale 2), where neither window fits where it
// would go on a large one: both come up with their frames inside the screen, the
// simulator's window keeps its size through a pass, and closing it closes the main
// window.
#include "desktop/WindowPlacement.h"
#include "tests/support/GeometryPrinters.h"
#include "tests/support/SimWindowFixture.h"

#include <QScreen>
#include <QTest>

namespace {
class WindowsOnSmallScreenTest : public SimWindowFixture {
protected:
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Shows the main window and the device's window beside it, as velmora-sim does.
    TMain& showBoth()
    {
        TMain& main = show();
        device.showBeside(main);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&device));
        return main;
    }
};

TEST_F(WindowsOnSmallScreenTest, MainWindowMovesUpByTheLeastThatMakesItsFrameFit)
{
    ASSERT_EQ(area(), QRect(0, 0, 960, 540));
    TMain& main = show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QRect frame = main.frameGeometry();
    EXPECT_TRUE(area().contains(frame));
    EXPECT_EQ(frame.topLeft(), QPoint(316, 540 - frame.height())) << "left as designed, bottom on the screen's";
}

TEST_F(WindowsOnSmallScreenTest, DeviceWindowComesUpBesideByItsFrameAndKeepsItInsideAndItsSizeThroughAPass)
{
    TMain& main = showBoth();
    EXPECT_EQ(device.frameGeometry(), CompanionFrame(main.frameGeometry(), device.frameGeometry().size(), area(), 16));
    const QSize size = device.size();
    for (int step = 2; step <= 14; ++step) {
        nextStep();
        EXPECT_TRUE(area().contains(device.frameGeometry())) << "step " << step;
        EXPECT_EQ(device.size(), size) << "step " << step;
    }
}

TEST_F(WindowsOnSmallScreenTest, ClosingTheDeviceWindowClosesTheMainWindow)
{
    TMain& main = showBoth();
    device.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isVisible(); }, 1000)) << "the main window stayed open";
}
} // namespace
