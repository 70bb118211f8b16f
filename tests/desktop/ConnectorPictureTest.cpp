// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ConnectorPicture.h"
#include "desktop/PinButton.h"
#include "tests/support/GeometryPrinters.h"

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {
// Pin 1 is bit 0, so Pin(2) | Pin(10) sets bits 1 and 9.
constexpr PortLevels Pin(int number)
{
    return PortLevels{1} << (number - 1);
}

class ConnectorPictureTest : public ::testing::Test {
protected:
    ConnectorPictureTest()
    {
        layout->addWidget(&before);
        layout->addWidget(picture);
        // A plain QWidget takes no focus by Tab unless told to, and the Tab test needs an element
        // to come from.
        before.setFocusPolicy(Qt::StrongFocus);
        window.adjustSize();
        window.show();
        // An EXPECT, because the ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The rectangle is in the coordinates of the button's parent. Comparing it with
    // picture->rect() holds as long as the pins are direct children of the picture.
    QRect placeOf(int pin) const { return picture->pin(pin)->geometry(); }

    // Every pin inside the picture, none covering another.
    void expectEveryPinInsideAndUncovered() const
    {
        for (int pin = 1; pin <= 25; ++pin) {
            EXPECT_TRUE(picture->rect().contains(placeOf(pin))) << "pin " << pin << " at " << PrintToString(placeOf(pin));
            // Starting at pin + 1 compares each pair once and never a pin with itself.
            for (int other = pin + 1; other <= 25; ++other)
                EXPECT_FALSE(placeOf(pin).intersects(placeOf(other))) << "pins " << pin << " and " << other;
        }
    }

    // The qualification matters: without it the function would call itself without end.
    static std::string PrintToString(const QRect& rect) { return ::testing::PrintToString(rect); }

    // The pin the keyboard focus is on, or 0.
    static int focusedPin()
    {
        // The cast gives null both when nothing has the focus and when something other than a pin
        // has it, so both count as 0.
        const auto* pin = qobject_cast<PinButton*>(QApplication::focusWidget());
        return pin ? pin->description().number : 0;
    }

    // The window is declared before the element because members are destroyed in reverse order.
    // The element then leaves its parent before the window deletes its children; the other way
    // round, the window would delete a member. The layout and the picture are on the heap and go
    // with the window.
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
    // An element before the picture in the Tab chain.
    QWidget before;
    ConnectorPicture* picture = new ConnectorPicture(&window);
};

TEST_F(ConnectorPictureTest, EachFaceShowsThePinsWhereTheyStandInHand)
{
    for (const ConnectorFace face : {ConnectorFace::Socket, ConnectorFace::Plug}) {
        picture->setFace(face);
        expectEveryPinInsideAndUncovered();
        // Pins 1 and 13 are the two ends of the upper row, so comparing them tells which way the
        // row runs; 14 and 25 do the same for the lower row.
        const bool pinOneOnTheRight = placeOf(1).center().x() > placeOf(13).center().x();
        EXPECT_EQ(pinOneOnTheRight, face == ConnectorFace::Socket);
        EXPECT_EQ(placeOf(14).center().x() > placeOf(25).center().x(), face == ConnectorFace::Socket);
        for (int upper = 1; upper <= 13; ++upper)
            EXPECT_LT(placeOf(upper).bottom(), placeOf(14).top()) << "pin " << upper << " above the lower row";
    }
}

TEST_F(ConnectorPictureTest, ALargerFontMakesALargerPictureWithThePinsStillApart)
{
    const QSize before = picture->sizeHint();
    QFont large = picture->font();
    large.setPointSizeF(large.pointSizeF() * 3);
    picture->setFont(large);
    // Gives the window the size that the new hint asks for, so that the pins checked below are
    // laid out for the larger font.
    window.adjustSize();
    EXPECT_GT(picture->sizeHint().width(), before.width());
    EXPECT_GT(picture->sizeHint().height(), before.height());
    expectEveryPinInsideAndUncovered();
    // The widest label has two digits and has to fit across the button, which pin 1 stands for
    // here.
    EXPECT_GE(placeOf(1).width(), picture->pin(1)->fontMetrics().horizontalAdvance(QStringLiteral("25")));
}

TEST_F(ConnectorPictureTest, TabReachesOnePinAndTheArrowsEveryOtherAsTheyStand)
{
    before.setFocus();
    QTest::keyClick(&before, Qt::Key_Tab);
    EXPECT_EQ(focusedPin(), 1) << "Tab comes to pin 1 first";
    // The receiver is looked up anew for each key, since the key before may have moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left); // socket: pin 2 stands left of pin 1
    EXPECT_EQ(focusedPin(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusedPin(), 14);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(focusedPin(), 14) << "nothing below the lower row";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedPin(), 0) << "one Tab leaves the picture";
    // The picture is a single Tab stop that remembers its current pin, so coming back lands on 14
    // and not on pin 1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusedPin(), 14) << "and Tab comes back to the pin it left";
    EXPECT_EQ(picture->currentPin(), 14);
}

TEST_F(ConnectorPictureTest, SpaceOrAClickAsksForAnOutputToTurnRoundButOnlyTheLevelShownChangesIt)
{
    // The first argument of the signal is the number of the pin.
    QSignalSpy requests(picture, &ConnectorPicture::toggleRequested);
    picture->pin(2)->setFocus();
    QTest::keyClick(picture->pin(2), Qt::Key_Space);
    QTest::mouseClick(picture->pin(17), Qt::LeftButton);
    QTest::keyClick(picture->pin(2), Qt::Key_Space);
    picture->pin(10)->setFocus();
    QTest::keyClick(picture->pin(10), Qt::Key_Space); // an input
    QTest::mouseClick(picture->pin(18), Qt::LeftButton); // a ground
    std::vector<int> asked;
    for (const QList<QVariant>& request : requests)
        asked.push_back(request.at(0).toInt());
    // Pin 2 asks twice because a request leaves its state alone; pins 10 and 18 ask for nothing.
    EXPECT_EQ(asked, (std::vector<int>{2, 17, 2}));
    EXPECT_FALSE(picture->pin(2)->isHigh()) << "a request alone shows no new level";
    picture->showLevels(Pin(2) | Pin(10));
    EXPECT_TRUE(picture->pin(2)->isHigh());
    EXPECT_TRUE(picture->pin(2)->isChecked());
    EXPECT_TRUE(picture->pin(10)->isHigh());
    // Pin 17 was asked for but isn't among the levels shown, so it stays low.
    EXPECT_FALSE(picture->pin(17)->isHigh());
}

TEST_F(ConnectorPictureTest, ScreenReadersReadEachPinWithItsLevel)
{
    picture->showLevels(Pin(2) | Pin(11));
    // Pin 11 is high but not checked: an input is read as plain text, with its level only in the
    // name, while an output carries the level as its check mark as well.
    const struct {
        int pin;
        const char* name;
        QAccessible::Role role;
        bool checked;
    } expected[] = {
        {2, "pin 2, D0, out, high", QAccessible::CheckBox, true},
        {3, "pin 3, D1, out, low", QAccessible::CheckBox, false},
        {11, "pin 11, BUSY, in, high", QAccessible::StaticText, false},
        {15, "pin 15, ERROR, in, low", QAccessible::StaticText, false},
        {18, "pin 18, GND, ground", QAccessible::StaticText, false},
    };
    for (const auto& pin : expected) {
        QAccessibleInterface* element = QAccessible::queryAccessibleInterface(picture->pin(pin.pin));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->text(QAccessible::Name).toStdString(), pin.name);
        // Only static text against anything else is compared, so an output may have a role other
        // than CheckBox and still pass.
        EXPECT_EQ(element->role() == QAccessible::StaticText, pin.role == QAccessible::StaticText) << pin.name;
        EXPECT_EQ(element->state().checked, pin.checked) << pin.name;
        // Inputs and grounds take the focus too, though they can't be switched; otherwise the
        // keyboard couldn't bring a screen reader to them.
        EXPECT_TRUE(element->state().focusable) << pin.name;
    }
}
} // namespace
