// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PictureSearch.h"
#include "tests/support/WindowFixture.h"
#include "ui/BitBtn.h"
#include "ui/Pictures.h"

#include <functional>

namespace {
// Checks where the bitmap buttons draw their picture and caption, and which picture they draw, by
// searching the rendered pixels rather than asking the widget. DrawnParts recolours the caption,
// renders the button and returns two rectangles, which the layout tests compare with each other
// and with the button's own. The buttons belong to the windows, so each test calls show() before
// it reaches for one.
const QColor Ink(0xFF, 0x00, 0xFF);

struct Drawn {
    QRect picture;
    QRect caption;
};

// Where the button draws its picture and its caption, found in its rendering.
Drawn DrawnParts(BitBtn& button, const QImage& picture)
{
    // The palette is changed on the button itself and is not put back, so the button keeps the ink
    // colour after the call.
    QPalette palette = button.palette();
    palette.setColor(QPalette::ButtonText, Ink);
    button.setPalette(palette);
    const QImage rendered = Rendered(button);
    const std::optional<QPoint> at = FindPicture(rendered, picture);
    // Without the picture both rectangles stay null, which is why the tests assert on them before
    // they compute any distance.
    if (!at)
        return {};
    // The picture has to be located before the caption, because its rectangle is an input to the
    // search for the caption's ink.
    const QRect pictureRect(*at, picture.size());
    return {pictureRect, InkBounds(rendered, Ink, pictureRect)};
}

struct ButtonCase {
    const char* name;
    std::function<BitBtn*(TMain&, TAboutBox&)> button;
    // A function rather than a pixmap: the table is built during static initialisation, and a
    // QPixmap needs the application object to exist first.
    std::function<QPixmap()> picture;
};

const ButtonCase MainWindowButtons[] = {
    {"Quit", [](TMain& main, TAboutBox&) { return main.BitBtn1; }, DoorPicture},
    {"Next", [](TMain& main, TAboutBox&) { return main.BT_next; }, DartPicture},
};

class BitBtnTest : public WindowFixture {
protected:
    BitBtnTest() { writeStepFile(ShippedStepFile()); }
};
} // namespace

TEST_F(BitBtnTest, MainWindowButtonsCentrePictureAndCaptionTogetherFourPixelsApart)
{
    TMain& main = show();
    for (const ButtonCase& row : MainWindowButtons) {
        SCOPED_TRACE(row.name);
        BitBtn& button = *row.button(main, *aboutBox);
        const QImage picture = row.picture().toImage();
        const Drawn drawn = DrawnParts(button, picture);
        ASSERT_FALSE(drawn.picture.isNull()) << "picture not drawn";
        ASSERT_FALSE(drawn.caption.isNull()) << "caption not drawn";
        // The caption's ink starts the spacing after the picture, plus the first
        // letter's side bearing.
        const int gap = drawn.caption.left() - drawn.picture.right() - 1;
        // QRect::right() is the last column inside the rectangle, hence the extra 1 in the gap: a
        // picture ending in column 25 and ink starting in column 30 leave columns 26 to 29, a gap
        // of 4.
        EXPECT_GE(gap, 4);
        EXPECT_LE(gap, 4 + 2);
        // Picture and caption together stand in the middle.
        const int leftSpace = drawn.picture.left();
        // Counts the free columns after the ink: in a button 137 wide whose caption ends in column
        // 120, 137 - 1 - 120 = 16.
        const int rightSpace = button.width() - 1 - drawn.caption.right();
        EXPECT_LE(std::abs(leftSpace - rightSpace), 3) << leftSpace << " left, " << rightSpace << " right";
        EXPECT_LE(std::abs(drawn.picture.center().y() - button.rect().center().y()), 1);
        EXPECT_LE(std::abs(drawn.caption.center().y() - button.rect().center().y()), 2);
    }
}

TEST_F(BitBtnTest, AboutBoxCloseButtonHasItsPictureTwoPixelsInAndItsCaptionCentredInTheRest)
{
    show();
    BitBtn& button = *aboutBox->OKButton;
    const QImage picture = DoorPicture().toImage();
    const Drawn drawn = DrawnParts(button, picture);
    ASSERT_FALSE(drawn.picture.isNull()) << "picture not drawn";
    ASSERT_FALSE(drawn.caption.isNull()) << "caption not drawn";
    EXPECT_EQ(drawn.picture.left(), 2);
    // First column after the picture: starting at 2 with a width of 16 it ends in column 17, so
    // the rest begins at 18.
    const int rest = drawn.picture.right() + 1;
    const int leftSpace = drawn.caption.left() - rest;
    const int rightSpace = button.width() - 1 - drawn.caption.right();
    EXPECT_LE(std::abs(leftSpace - rightSpace), 3) << leftSpace << " left, " << rightSpace << " right";
}

TEST_F(BitBtnTest, NextShowsTheDisabledDartWhileDisabled)
{
    TMain& main = show();
    const QImage dart = DartPicture().toImage();
    const QImage disabledDart = DisabledDartPicture().toImage();
    struct State {
        bool enabled;
        // References to the two local images, which therefore have to outlive the table.
        const QImage& shown;
        const QImage& hidden;
    };
    // Disabled comes first, so the second round also proves that enabling brings the normal dart
    // back. Each round looks for both pictures, as finding the right one alone would not show that
    // the other is gone.
    for (const State& state : {State{false, disabledDart, dart}, State{true, dart, disabledDart}}) {
        SCOPED_TRACE(state.enabled ? "enabled" : "disabled");
        main.setNextEnabled(state.enabled);
        const QImage rendered = Rendered(*main.BT_next);
        EXPECT_TRUE(FindPicture(rendered, state.shown).has_value());
        EXPECT_FALSE(FindPicture(rendered, state.hidden).has_value());
    }
}
