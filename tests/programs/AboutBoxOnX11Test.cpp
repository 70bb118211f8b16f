// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The about box under a window manager that draws its frame, on X11: run by
// WindowPlacementXvfbTest.sh on each of its screens, not on the offscreen platform,
// where no window manager frames a window. Over the main window as the program shows
// it, the box's first show puts its frame where every later show does, centred on the
// screen's available area.
#include "tests/support/GeometryPrinters.h"
#include "tests/support/WindowFixture.h"

#include <QScreen>
#include <QTest>

#include <cstdlib>

namespace {
// For the window manager to frame the box, on a loaded machine and in a sanitizer build.
constexpr int FrameBound = 30000; // ms

class AboutBoxOnX11Test : public WindowFixture {
protected:
    AboutBoxOnX11Test() { writeStepFile(FullPassStepFile()); }

    // Shows the about box and gives its frame once the window manager has framed it
    // and Qt has learnt the frame's widths; hides the box again.
    QRect frameWhenShown()
    {
        aboutBox->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(aboutBox.get()));
        EXPECT_TRUE(QTest::qWaitFor([this] { return aboutBox->frameGeometry() != aboutBox->geometry(); },
                                    FrameBound))
            << "the box came up without a frame";
        const QRect frame = aboutBox->frameGeometry();
        aboutBox->hide();
        return frame;
    }
};

TEST_F(AboutBoxOnX11Test, FirstShowSitsWhereLaterShowsDoCentredOnTheScreen)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&show()));
    const QRect first = frameWhenShown();
    for (int later = 1; later <= 2; ++later)
        EXPECT_EQ(frameWhenShown(), first) << "show " << later + 1;
    // Within the rounding of the frame's widths to the window's pixels.
    const QPoint offCentre = first.center() - aboutBox->screen()->availableGeometry().center();
    EXPECT_LE(std::abs(offCentre.x()), 1) << "the frame's centre is off the area's by " << offCentre.x() << " px across";
    EXPECT_LE(std::abs(offCentre.y()), 1) << "the frame's centre is off the area's by " << offCentre.y() << " px down";
}
} // namespace
