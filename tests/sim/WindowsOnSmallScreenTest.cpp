// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// On a 960 x 540 screen (1920 x 1080 at scale 2), where neither window fits where it
// would go on a large one: both come up with their frames inside the screen and apart,
// whatever the size of the desktop's font, the simulator's window keeps its size
// through a pass, and closing it closes the main window.
#include "tests/support/GeometryPrinters.h"
#include "tests/support/SimWindowFixture.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

namespace {
class WindowsOnSmallScreenTest : public SimWindowFixture {
protected:
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Shows the main window and the device's window beside it, as velmora-sim does.
    TMain& showBoth(ProgrammerWindow& beside)
    {
        TMain& main = show();
        beside.showBeside(main);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&beside));
        return main;
    }

    // Both frames inside the screen, and the device's window covering nothing of the
    // main window's.
    static void expectInsideAndApart(const TMain& main, const ProgrammerWindow& beside, const char* when)
    {
        EXPECT_TRUE(area().contains(main.frameGeometry())) << when << ": main window at " << testing::PrintToString(main.frameGeometry());
        EXPECT_TRUE(area().contains(beside.frameGeometry())) << when << ": device window at " << testing::PrintToString(beside.frameGeometry());
        EXPECT_FALSE(main.frameGeometry().intersects(beside.frameGeometry())) << when;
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

TEST_F(WindowsOnSmallScreenTest, DeviceWindowComesUpBesideApartAndKeepsItsPlaceAndSizeThroughAPass)
{
    TMain& main = showBoth(device);
    expectInsideAndApart(main, device, "at the start");
    const QSize size = device.size();
    for (int step = 2; step <= 14; ++step) {
        nextStep();
        const std::string when = "step " + std::to_string(step);
        expectInsideAndApart(main, device, when.c_str());
        EXPECT_EQ(device.size(), size) << when;
    }
}

// The desktop's font, small to very large: the device's views take more room than the
// screen has and scroll instead.
TEST_F(WindowsOnSmallScreenTest, WithAnyFontSizeTheDeviceWindowFitsApart)
{
    const QFont desktopFont = QApplication::font();
    for (const int pixels : {8, 13, 20, 32}) {
        QFont font = desktopFont;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        ProgrammerWindow beside(programmer);
        TMain& main = showBoth(beside);
        const std::string when = std::to_string(pixels) + " px font";
        expectInsideAndApart(main, beside, when.c_str());
        if (pixels == 32) {
            EXPECT_FALSE(area().contains(QRect(QPoint(), beside.naturalSize()))) << "the views fit the screen whole";
        }
    }
    QApplication::setFont(desktopFont);
}

TEST_F(WindowsOnSmallScreenTest, ClosingTheDeviceWindowClosesTheMainWindow)
{
    TMain& main = showBoth(device);
    device.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isVisible(); }, 1000)) << "the main window stayed open";
}
} // namespace
