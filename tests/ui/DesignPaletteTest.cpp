// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The designed windows on desktops' palettes, light and dark, each caption measured on
// a picture of its window: on a light palette the windows keep the desktop's, as
// designed; on a dark one, where the maroon and navy captions and the about box's black
// ones would not read on its button face, they take Qt's light palette.
#include "desktop/Contrast.h"
#include "tests/support/ShownContrast.h"
#include "tests/support/WindowFixture.h"
#include "ui/DesignPalette.h"
#include "ui/Panel.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

namespace {
class DesignPaletteTest : public WindowFixture, public ::testing::WithParamInterface<DesktopPalette> {
protected:
    DesignPaletteTest() { writeStepFile(FullPassStepFile()); }

    // The button face that a designed window shows on this desktop.
    static QColor expectedFace(const DesktopPalette& desktop)
    {
        return (desktop.dark ? QtLightPalette() : desktop.palette).color(QPalette::Button);
    }

    static void expectReadable(QWidget& caption)
    {
        EXPECT_GE(ShownContrast(ShownInWindow(caption)), ReadableContrast) << caption.objectName().toStdString();
    }
};

TEST_P(DesignPaletteTest, MainWindowsCaptionsRead)
{
    const ScopedDesktopPalette desktop(GetParam().palette);
    TMain& main = show();
    walkTo(4);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(main.P_result->isVisible());
    EXPECT_EQ(main.palette().color(QPalette::Button), expectedFace(GetParam()));
    for (QWidget* caption : std::initializer_list<QWidget*>{main.Panel1, main.Panel2, main.P_result, main.Label1,
                                                            main.Memo1->viewport()})
        expectReadable(*caption);
}

TEST_P(DesignPaletteTest, AboutBoxsCaptionsRead)
{
    const ScopedDesktopPalette desktop(GetParam().palette);
    show();
    aboutBox->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aboutBox.get()));
    EXPECT_EQ(aboutBox->palette().color(QPalette::Button), expectedFace(GetParam()));
    for (QLabel* caption : {aboutBox->ProductName, aboutBox->Version, aboutBox->Copyright, aboutBox->Comments})
        expectReadable(*caption);
    aboutBox->hide();
}

// Up under a light palette of another grey, then the desktop's palette changes, and
// back: Qt tells the windows so by an event.
TEST_P(DesignPaletteTest, WindowsFollowWhenTheDesktopChangesItsPalette)
{
    const DesktopPalette lightGrey = DesktopPalettes()[1];
    const ScopedDesktopPalette before(lightGrey.palette);
    TMain& main = show();
    aboutBox->show();
    {
        const ScopedDesktopPalette desktop(GetParam().palette);
        QCoreApplication::processEvents();
        EXPECT_EQ(main.palette().color(QPalette::Button), expectedFace(GetParam()));
        EXPECT_EQ(aboutBox->palette().color(QPalette::Button), expectedFace(GetParam()));
        expectReadable(*main.Panel1);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(main.palette().color(QPalette::Button), expectedFace(lightGrey));
    EXPECT_EQ(aboutBox->palette().color(QPalette::Button), expectedFace(lightGrey));
    aboutBox->hide();
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesignPaletteTest, ::testing::ValuesIn(DesktopPalettes()));

// On the offscreen platform, where no desktop gives a palette, Qt's is its own default:
// the same colours, to the 8 bits a channel that the screen shows.
TEST(QtLightPaletteTest, IsQtsOwnDefault)
{
    const QPalette qt = QApplication::palette();
    const QPalette light = QtLightPalette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            EXPECT_EQ(light.color(group, colourRole).rgba(), qt.color(group, colourRole).rgba())
                << "group " << group << ", role " << role;
        }
}
} // namespace
