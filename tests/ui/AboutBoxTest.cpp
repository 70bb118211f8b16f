// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PictureSearch.h"
#include "tests/support/WindowFixture.h"
#include "ui/BitBtn.h"
#include "ui/Panel.h"
#include "ui/Pictures.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {
// Records the key events that reach any widget of one window.
class KeyRecorder : public QObject {
public:
    explicit KeyRecorder(QWidget& window) : watched(window) { qApp->installEventFilter(this); }
    ~KeyRecorder() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Press and release both count, and a key that a widget ignores is offered to its parent
        // as well. One keystroke can therefore add two or more, so the count is only good for
        // comparing with zero.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        // Receivers that are not widgets, such as a QWindow, give null here and are not counted.
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (key && widget && widget->window() == &watched)
            ++count;
        // False lets the event travel on to its receiver; the recorder only observes.
        return false;
    }

private:
    QWidget& watched;
};

// Puts the step file in place before a test calls show(), and gives the tests one way to work on
// the open box. Opening it blocks the caller until it closes, so whatever a test does to the box
// has to run from inside the box's own event loop.
class AboutBoxTest : public WindowFixture {
protected:
    AboutBoxTest() { writeStepFile(ShippedStepFile()); }

    // Chooses About on the shown main window and runs the action once the about box
    // is up and active; returns when the box has closed. A box still open some
    // seconds later is closed by force, which fails the test.
    void whileAboutBoxIsUp(const std::function<void(TAboutBox&)>& action)
    {
        bool acted = false;
        // The timer is set before About is triggered and can fire only once an event loop runs,
        // which is the one the modal box starts. If About opened nothing modal, acted would still
        // be false after the trigger.
        QTimer::singleShot(0, window.get(), [&] {
            auto* box = qobject_cast<TAboutBox*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, not the helper. acted then stays false, and
            // a box that is open stays so until the guard hides it.
            ASSERT_EQ(box, aboutBox.get()) << "the about box is not the active modal window";
            // Focus is only meaningful in an active window, so the action has to wait for
            // activation.
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            acted = true;
            // The action has to bring about the closing itself, or the guard ends the wait and the
            // test fails.
            action(*box);
        });
        bool forced = false;
        QTimer guard;
        guard.setSingleShot(true);
        // Runs inside the modal loop if the box is still up after 5000 ms. It uses hide() because
        // a close() goes through closeEvent, which a widget may refuse. When the box closes in
        // time, the guard is destroyed on return and does not fire.
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                forced = true;
                modal->hide();
            }
        });
        guard.start(5000);
        // Returns only when the modal loop has ended, so the checks below see the final state.
        window->About1->trigger();
        EXPECT_TRUE(acted) << "About did not open the about box modally";
        EXPECT_FALSE(forced) << "the about box stayed open";
        EXPECT_FALSE(aboutBox->isVisible());
    }
};

QStringList Lines(const QLabel& label)
{
    // Empty parts are kept: "a\n\nb" gives three entries, the middle one empty, so blank lines can
    // be checked too.
    return label.text().split(QLatin1Char('\n'));
}
} // namespace

TEST_F(AboutBoxTest, AboutOpensItModalCentredWithFocusOnClose)
{
    show();
    EXPECT_FALSE(aboutBox->isVisible()) << "hidden until asked for";
    whileAboutBoxIsUp([&](TAboutBox& box) {
        EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(QApplication::focusWidget(), box.OKButton);
        const QPoint offCentre = box.frameGeometry().center() - box.screen()->availableGeometry().center();
        // Leaves room for rounding: an offset of (1, 1) has length 2 and passes, (2, 1) has length
        // 3 and fails.
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
        box.OKButton->click();
    });
    // The box comes up again as often as asked for, focus again on Close.
    whileAboutBoxIsUp([&](TAboutBox& box) {
        EXPECT_EQ(QApplication::focusWidget(), box.OKButton);
        box.close();
    });
    EXPECT_TRUE(window->isVisible());
}

TEST_F(AboutBoxTest, EnterWhateverTheShiftKeysClosesItAndGoesNoFurther)
{
    show();
    struct KeyCase {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const KeyCase keys[] = {
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Return, Qt::ShiftModifier},
        {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_Return, Qt::AltModifier},
        {Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier},
    };
    // Both spies live through all seven keys, so the counts checked after the loop are totals.
    QSignalSpy quitClicks(window->BitBtn1, &QPushButton::clicked);
    QSignalSpy closeClicks(aboutBox->OKButton, &QPushButton::clicked);
    for (const KeyCase& key : keys) {
        SCOPED_TRACE(QKeySequence(key.modifiers | key.key).toString().toStdString());
        // Exists from before the box opens until after it has closed, so it also catches a press
        // or release passed on while the box is closing. Each key gets a fresh recorder and starts
        // from zero.
        KeyRecorder mainWindowKeys(*window);
        // The key goes to the focused widget, which is the Close button when the box opens. That
        // the box closes while the button reports no click shows that Enter does not work by way
        // of the button.
        whileAboutBoxIsUp([&](TAboutBox&) { QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers); });
        EXPECT_EQ(mainWindowKeys.count, 0) << "the key reached the main window";
    }
    EXPECT_EQ(closeClicks.count(), 0) << "Enter reached the Close button";
    EXPECT_EQ(quitClicks.count(), 0);
    EXPECT_TRUE(window->isVisible());
    // Still the first step, so none of the keys moved the main window on to the next one.
    EXPECT_EQ(window->Panel1->caption(), QStringLiteral("1"));
}

TEST_F(AboutBoxTest, EscapeLeavesItOpen)
{
    show();
    whileAboutBoxIsUp([&](TAboutBox& box) {
        // Escape goes once to the focused child and once straight to the box, so neither route may
        // close it. The cast gives both list entries the same pointer type, which the braced list
        // needs.
        for (QWidget* target : {QApplication::focusWidget(), static_cast<QWidget*>(&box)}) {
            QTest::keyClick(target, Qt::Key_Escape);
            EXPECT_TRUE(box.isVisible()) << "Escape sent to " << target->metaObject()->className();
        }
        // Escape has left the box open, so something else must end the modal loop before the guard
        // does.
        QTest::keyClick(box.OKButton, Qt::Key_Space);
    });
}

TEST_F(AboutBoxTest, CloseButtonAndFrameCloseIt)
{
    show();
    // The last way closes the QWindow rather than the widget, so the request reaches the box from
    // the window side, as one from the frame does.
    const std::pair<const char*, std::function<void(TAboutBox&)>> ways[] = {
        {"mouse on Close", [](TAboutBox& box) { QTest::mouseClick(box.OKButton, Qt::LeftButton); }},
        {"Space on Close", [](TAboutBox& box) { QTest::keyClick(box.OKButton, Qt::Key_Space); }},
        {"frame's close button", [](TAboutBox& box) { box.windowHandle()->close(); }},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        // Each way gets a newly opened box and must close it alone; the helper checks that it is
        // hidden afterwards.
        whileAboutBoxIsUp(way);
    }
}

TEST_F(AboutBoxTest, KeepsItsSizeAndTellsTheWindowSystemItHasOnlyAClosingButton)
{
    show();
    whileAboutBoxIsUp([&](TAboutBox& box) {
        const QSize designed(279, 302);
        EXPECT_EQ(box.size(), designed);
        box.resize(400, 400);
        // Delivers pending events first, so a resize that took effect late would still be noticed.
        QApplication::processEvents();
        EXPECT_EQ(box.size(), designed);
        // What the window system is told, which a resize by the user's drag goes
        // through: a dialog titled "About" whose smallest and largest size are its
        // size, with a close button and no other.
        const QWindow& frame = *box.windowHandle();
        EXPECT_EQ(frame.size(), designed);
        EXPECT_EQ(frame.title(), QStringLiteral("About"));
        EXPECT_EQ(frame.minimumSize(), designed);
        EXPECT_EQ(frame.maximumSize(), designed);
        EXPECT_EQ(frame.type(), Qt::Dialog);
        EXPECT_TRUE(frame.flags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(frame.flags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(frame.flags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(frame.flags().testFlag(Qt::WindowContextHelpButtonHint));
        box.close();
    });
}

TEST_F(AboutBoxTest, ElementsStandWhereDesignedInTheirFonts)
{
    show();
    // The box is not opened here: positions, sizes and fonts are read while it is hidden, so they
    // must be right before its first showing.
    const TAboutBox& box = *aboutBox;
    struct ElementCase {
        const char* name;
        const QWidget* element;
        const QWidget* parent;
        QPoint place;
        int pixelSize; // 0: the dialog's own font
        // Looked at only when pixelSize is not 0.
        bool bold;
    };
    const ElementCase elements[] = {
        {"Panel1", box.Panel1, &box, {8, 8}, 0, false},
        {"ProgramIcon", box.ProgramIcon, box.Panel1, {16, 16}, 0, false},
        {"ProductName", box.ProductName, box.Panel1, {136, 16}, 11, true},
        {"Version", box.Version, box.Panel1, {136, 40}, 11, true},
        {"Copyright", box.Copyright, box.Panel1, {9, 72}, 11, false},
        {"Comments", box.Comments, box.Panel1, {9, 104}, 11, true},
        {"OKButton", box.OKButton, &box, {95, 266}, 11, true},
    };
    for (const ElementCase& element : elements) {
        SCOPED_TRACE(element.name);
        // Checked first because pos() is relative to the parent, so the places mean nothing under
        // another one.
        EXPECT_EQ(element.element->parentWidget(), element.parent);
        EXPECT_EQ(element.element->pos(), element.place);
        if (element.pixelSize) {
            EXPECT_EQ(element.element->font().pixelSize(), element.pixelSize);
            EXPECT_EQ(element.element->font().bold(), element.bold);
            // family() returns the family that was asked for, not the one the system substitutes,
            // so this holds where the font is not installed.
            EXPECT_EQ(element.element->font().family(), QStringLiteral("MS Sans Serif"));
            EXPECT_EQ(element.element->palette().color(QPalette::WindowText), QColor(Qt::black));
        } else {
            EXPECT_EQ(element.element->font(), box.font());
        }
        // Every element lies wholly inside its parent, inside the panel's bevels.
        const int bevel = element.parent == box.Panel1 ? 2 : 0;
        // For the panel of 265 by 241 the allowed area runs from 2 to 262 across and from 2 to 238
        // down. Comments starts at 9 and is 248 wide, so it ends at 256 and fits.
        EXPECT_TRUE(element.parent->rect().adjusted(bevel, bevel, -bevel, -bevel).contains(element.element->geometry()))
            << "cut off by its parent";
    }
    EXPECT_EQ(box.font().family(), QStringLiteral("System"));
    EXPECT_EQ(box.font().pixelSize(), 13);
    EXPECT_FALSE(box.font().bold());
    EXPECT_EQ(box.Panel1->size(), QSize(265, 241));
    EXPECT_EQ(box.ProgramIcon->size(), QSize(41, 41));
    EXPECT_EQ(box.OKButton->size(), QSize(106, 27));
}

TEST_F(AboutBoxTest, LabelsShowTheirPlainTextLeftAlignedAndSizedToIt)
{
    show();
    const TAboutBox& box = *aboutBox;
    EXPECT_EQ(Lines(*box.ProductName), QStringList{QStringLiteral("Velmora")});
    EXPECT_EQ(Lines(*box.Version), (QStringList{QStringLiteral("Version 1.0"), QStringLiteral("Date: 30.12.2002")}));
    EXPECT_EQ(Lines(*box.Copyright), QStringList{QStringLiteral("Copyright: the Velmora project")});
    EXPECT_EQ(Lines(*box.Comments), (QStringList{
                                        QStringLiteral("This Programm is for diagnostics"),
                                        QStringLiteral("of the Quorvan-hardware programmer."),
                                        QStringLiteral("Please remove your ATMEL-chip!"),
                                        QString(),
                                        QStringLiteral("Thanks for all the interesst and friends in the World"),
                                        QStringLiteral("Especially in Lebanon and Pakistan"),
                                        QStringLiteral("Any comments to: velmora@users.invalid"),
                                    }));
    EXPECT_EQ(box.OKButton->text(), QStringLiteral("Close"));
    for (const QLabel* label : {box.ProductName, box.Version, box.Copyright, box.Comments}) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // The mask drops the vertical bits, so only the horizontal alignment is tested.
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }
    // Comments is left out because it has a fixed width and wraps; its height is checked against
    // that width below.
    for (const QLabel* label : {box.ProductName, box.Version, box.Copyright})
        EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
    EXPECT_TRUE(box.Comments->wordWrap());
    EXPECT_EQ(box.Comments->width(), 248);
    EXPECT_EQ(box.Comments->height(), box.Comments->heightForWidth(248));
    // The fifth line is wider than the label and wraps: more than seven lines show.
    EXPECT_GT(box.Comments->height(), 7 * box.Comments->fontMetrics().lineSpacing());
    EXPECT_GE(box.Version->height(), 2 * box.Version->fontMetrics().height());
}

TEST_F(AboutBoxTest, PanelHasALoweredOuterAndARaisedInnerBevel)
{
    show();
    Panel& panel = *aboutBox->Panel1;
    const QImage rendered = Rendered(panel);
    // Taken from the panel's own palette, so the test does not depend on particular colours.
    const QRgb light = panel.palette().light().color().rgb();
    const QRgb dark = panel.palette().dark().color().rgb();
    const int right = rendered.width() - 1;
    const int bottom = rendered.height() - 1;
    // The outermost ring is dark at the top and left and light at the bottom right, which looks
    // sunken. The ring one pixel further in has the colours the other way round, which looks
    // raised.
    EXPECT_EQ(rendered.pixel(0, 0), dark);
    EXPECT_EQ(rendered.pixel(right / 2, 0), dark);
    EXPECT_EQ(rendered.pixel(right, bottom), light);
    EXPECT_EQ(rendered.pixel(0, bottom / 2 + 3), dark);
    EXPECT_EQ(rendered.pixel(1, 1), light);
    EXPECT_EQ(rendered.pixel(right / 2, 1), light);
    EXPECT_EQ(rendered.pixel(right - 1, bottom - 1), dark);
    EXPECT_EQ(rendered.pixel(right - 1, bottom / 2 + 3), dark);
}

TEST_F(AboutBoxTest, ProgramIconIsCentredInItsImage)
{
    show();
    QLabel& image = *aboutBox->ProgramIcon;
    const std::optional<QPoint> at = FindPicture(Rendered(image), ProgramIconPicture().toImage());
    // Without a match there is no position to read, so the test must stop here.
    ASSERT_TRUE(at.has_value());
    // Accepts 3, 4 or 5. The image is 41 pixels wide, so a picture of even width cannot have equal
    // margins, and the odd pixel may fall on either side.
    EXPECT_LE(std::abs(at->x() - 4), 1);
    EXPECT_LE(std::abs(at->y() - 4), 1);
}
