// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/Sequence.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/WindowFixture.h"
#include "ui/Panel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {
// Drives the main window with simulated keys, clicks and menu actions and checks its layout,
// menus, focus, scrolling, undo and steps. The fixture writes a short step file before each test
// body runs; show() then starts on step 1, and clickNext() or walkTo() go on from there. A test
// that needs other steps rewrites the file before it calls show(). Panel painting is checked apart
// from the window, by comparing pictures of free-standing panels pixel by pixel.
class MainWindowTest : public WindowFixture {
protected:
    MainWindowTest() { writeStepFile("#1\r\nFirst\r\nline\r\n#2\r\nSecond\r\n#3\r\n"); }
};

TEST_F(MainWindowTest, ElementsSitWhereDesignedWithTheirFontsAndCaptions)
{
    TMain& main = show();
    struct Expected {
        QWidget* widget;
        QRect geometry;
        int pixelSize;
        bool bold;
        QString caption;
        bool visible;
    };
    // Tries one widget type after another. The last cast is unchecked and right only for the
    // description box, so a table row with another kind of widget needs its own branch before it.
    const auto captionOf = [](QWidget* widget) {
        if (auto* panel = qobject_cast<Panel*>(widget))
            return panel->caption();
        if (auto* button = qobject_cast<QPushButton*>(widget))
            return button->text();
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        return static_cast<QPlainTextEdit*>(widget)->toPlainText();
    };
    const Expected elements[] = {
        {main.BitBtn1, {352, 392, 137, 33}, 16, false, "Quit", true},
        {main.Panel1, {448, 40, 41, 25}, 19, true, "1", true},
        {main.BT_next, {8, 392, 113, 33}, 16, false, "Next", true},
        {main.Panel2, {8, 40, 385, 25}, 16, false, "First", true},
        {main.Memo1, {8, 72, 481, 281}, 13, false, "line", true},
        {main.P_result, {432, 0, 57, 25}, 16, true, "", false},
        {main.Label1, {368, 0, 59, 22}, 19, false, "Result:", false},
    };
    for (const auto& e : elements) {
        SCOPED_TRACE(e.widget->metaObject()->className() + std::string(" ") + e.caption.toStdString());
        EXPECT_EQ(e.widget->geometry(), e.geometry);
        EXPECT_EQ(e.widget->font().pixelSize(), e.pixelSize);
        EXPECT_EQ(e.widget->font().bold(), e.bold);
        EXPECT_EQ(captionOf(e.widget), e.caption);
        // The result panel and its label exist from the start but stay hidden, so their place and
        // font can be checked before any result is shown.
        EXPECT_EQ(e.widget->isVisible(), e.visible);
    }
    EXPECT_EQ(main.pos(), QPoint(316, 115));
    EXPECT_EQ(main.Panel1->palette().color(QPalette::ButtonText), QColor(0x80, 0, 0));
    EXPECT_EQ(main.Panel2->palette().color(QPalette::ButtonText), QColor(0x80, 0, 0));
    EXPECT_EQ(main.P_result->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
    EXPECT_EQ(main.windowTitle(), "Velmora");
    // The size inside the frame and below the menu bar. The right-hand elements all end at 489
    // (352 + 137, 448 + 41, 8 + 481, 432 + 57), which leaves 9 pixels of margin.
    EXPECT_EQ(main.centralWidget()->size(), QSize(498, 436));
}

TEST_F(MainWindowTest, ElementsKeepPlaceAndSizeWhenTheWindowIsResized)
{
    TMain& main = show();
    main.resize(900, 700);
    // Lets pending layout work run first; otherwise an element that moves late would still be
    // found in its old place.
    QApplication::processEvents();
    EXPECT_EQ(main.Memo1->geometry(), QRect(8, 72, 481, 281));
    EXPECT_EQ(main.BitBtn1->geometry(), QRect(352, 392, 137, 33));
}

TEST_F(MainWindowTest, MenuBarHoldsThePortDropDownAndTwoCommands)
{
    TMain& main = show();
    const QList<QAction*> bar = main.MainMenu1->actions();
    // Fatal on a mismatch, because the lines below index into the list.
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[0]->text(), "Hardware /Portadress");
    EXPECT_EQ(bar[0]->menu(), main.HardwarePort1);
    EXPECT_EQ(bar[1], main.About1);
    EXPECT_EQ(bar[1]->text(), "About");
    // Without a menu of its own the entry is a plain command, triggered directly from the bar.
    EXPECT_EQ(bar[1]->menu(), nullptr);
    EXPECT_EQ(bar[2], main.ende);
    EXPECT_EQ(bar[2]->text(), "Quit");
    const QStringList captions{"LPT1 @378", "LPT2 @278", "LPT3 @3BC", "LPT4 @2BC"};
    const QList<QAction*> ports = main.HardwarePort1->actions();
    ASSERT_EQ(ports.size(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(ports[row]->text(), captions[row]);
        EXPECT_EQ(ports[row]->isChecked(), row == 0);
        // With no action group, Qt does not keep the check marks exclusive; the program itself has
        // to clear the old mark when another port is chosen.
        EXPECT_EQ(ports[row]->actionGroup(), nullptr);
    }
}

TEST_F(MainWindowTest, TypingIntoTheDescriptionBoxChangesItsText)
{
    TMain& main = show();
    // Ctrl+End puts the cursor behind the loaded text, so that the typing is appended to it.
    QTest::keyClick(main.Memo1, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(main.Memo1, " typed");
    EXPECT_EQ(main.Memo1->toPlainText(), "line typed");
}

TEST_F(MainWindowTest, DescriptionBoxAlwaysShowsAVerticalScrollBarThatTakesTheOverflow)
{
    TMain& main = show();
    QScrollBar* vertical = main.Memo1->verticalScrollBar();
    // One short line fits: the bar stands all the same, with nothing to scroll.
    EXPECT_TRUE(vertical->isVisible());
    // A maximum of 0 means that there is no range to scroll.
    EXPECT_EQ(vertical->maximum(), 0);
    main.clearDescription();
    main.appendDescription(QString(300, QLatin1Char('W')));
    for (int line = 1; line <= 100; ++line)
        main.appendDescription(QStringLiteral("Line %1").arg(line));
    // Lets the layout and the scroll ranges settle before they are read.
    QApplication::processEvents();
    // The long line wraps instead of scrolling sideways; the lines below it scroll
    // into view at the vertical bar's end.
    EXPECT_FALSE(main.Memo1->horizontalScrollBar()->isVisible());
    EXPECT_EQ(main.Memo1->horizontalScrollBar()->maximum(), 0);
    // A cursor of its own on the same document: moving the box's cursor instead could scroll the
    // view, and the check below needs the end still out of sight.
    QTextCursor end(main.Memo1->document());
    end.movePosition(QTextCursor::End);
    const QRect viewport = main.Memo1->viewport()->rect();
    EXPECT_FALSE(viewport.contains(main.Memo1->cursorRect(end)));
    vertical->setValue(vertical->maximum());
    EXPECT_TRUE(viewport.contains(main.Memo1->cursorRect(end)));
}

TEST_F(MainWindowTest, DescriptionLinesWrapAtTheBoxWidthEvenInsideALongWord)
{
    TMain& main = show();
    // The first line offers one blank and then a run too long for the box; the second offers no
    // blank at all, so it can only be broken inside the run.
    const QStringList lines{QString(40, QLatin1Char('x')) + " " + QString(200, QLatin1Char('y')),
                            QString(300, QLatin1Char('W'))};
    main.clearDescription();
    for (const QString& line : lines)
        main.appendDescription(line);
    QApplication::processEvents();
    // The viewport leaves out the frame and the scroll bar, so text within this width is not
    // hidden beneath either.
    const int width = main.Memo1->viewport()->width();
    for (QTextBlock block = main.Memo1->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // More than one line proves that wrapping took place; without this check, text that was
        // too short would pass the width test below.
        ASSERT_GT(layout->lineCount(), 1) << block.text().left(10).toStdString();
        for (int index = 0; index < layout->lineCount(); ++index)
            EXPECT_LE(layout->lineAt(index).naturalTextWidth(), width);
    }
}

TEST_F(MainWindowTest, FocusStartsOnQuitAndTabCyclesQuitNextDescription)
{
    TMain& main = show();
    main.activateWindow();
    // QApplication::focusWidget() is null while none of the program's windows is active, so the
    // focus checks have to wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(QApplication::focusWidget(), main.BitBtn1);
    // Starts after Quit, which already has the focus, and names Next twice, so the fourth Tab
    // shows that the cycle closes.
    QWidget* const cycle[] = {main.BT_next, main.Memo1, main.BitBtn1, main.BT_next};
    for (QWidget* expected : cycle) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected);
    }
    EXPECT_EQ(main.Memo1->toPlainText(), "line"); // Tab moved focus, it typed nothing
}

TEST_F(MainWindowTest, AFocusedButtonAnswersEnterKeypadEnterAndSpace)
{
    enum class Effect { Closes, Advances };
    struct KeyCase {
        const char* button;
        // A pointer to member, because the table is built before show() provides the window whose
        // button it selects.
        BitBtn* TMain::*focused;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Effect effect;
    };
    // Return and the keypad's Enter are different keys in Qt, and a plain push button outside a
    // dialog answers only Space, so each key is tried on each button.
    const KeyCase cases[] = {
        {"Quit", &TMain::BitBtn1, Qt::Key_Return, Qt::NoModifier, Effect::Closes},
        {"Quit", &TMain::BitBtn1, Qt::Key_Enter, Qt::KeypadModifier, Effect::Closes},
        {"Quit", &TMain::BitBtn1, Qt::Key_Space, Qt::NoModifier, Effect::Closes},
        {"Next", &TMain::BT_next, Qt::Key_Return, Qt::NoModifier, Effect::Advances},
        {"Next", &TMain::BT_next, Qt::Key_Enter, Qt::KeypadModifier, Effect::Advances},
        {"Next", &TMain::BT_next, Qt::Key_Space, Qt::NoModifier, Effect::Advances},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.button + (" + " + QKeySequence(c.modifiers | c.key).toString().toStdString()));
        TMain& main = show();
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
        BitBtn* button = main.*c.focused;
        button->setFocus();
        QTest::keyClick(button, c.key, c.modifiers);
        const bool advances = c.effect == Effect::Advances;
        EXPECT_EQ(main.isVisible(), advances);
        // When Quit closes the window the caption still reads "1": the key must not have advanced
        // the sequence as well.
        EXPECT_EQ(main.Panel1->caption(), advances ? "2" : "1");
        // Ends the round for the Next rows too, whose window is still open, so that the next row
        // begins again at step 1.
        closeWindow();
    }
}

TEST_F(MainWindowTest, QuitButtonQuitItemAndFrameCloseTheWindow)
{
    const std::function<void(TMain&)> closers[] = {
        [](TMain& main) { QTest::mouseClick(main.BitBtn1, Qt::LeftButton); },
        [](TMain& main) { main.ende->trigger(); },
        [](TMain& main) { main.close(); },
    };
    for (const auto& closeBy : closers) {
        TMain& main = show();
        closeBy(main);
        EXPECT_FALSE(main.isVisible());
        // Every way of closing must also drop the loaded step texts; the next round's show() loads
        // them again.
        EXPECT_FALSE(StepTexts.has_value());
    }
}

TEST_F(MainWindowTest, SequenceStartsOnTheFirstShowOnly)
{
    TMain& main = show();
    // Moves off step 1, because a wrongly restarted sequence would show there as a caption back at
    // "1".
    clickNext();
    // Put in front of the bus only now, so the accesses of the start and of the click are not
    // recorded and an empty list means that showing again touched no port.
    RecordingBus recording(bus);
    const ScopedPortBus recorded(&recording);
    main.hide();
    main.show();
    QShowEvent restored;
    QCoreApplication::sendEvent(&main, &restored); // as after a restore from minimised
    EXPECT_EQ(main.Panel1->caption(), "2");
    EXPECT_TRUE(recording.accesses().empty());
}

// A panel's caption as the panel paints it, and a reference that QPainter paints
// itself, on the same background and font: without any handling of "&" unless the
// text flags ask for it.
QImage PanelPicture(const QString& caption, int width = 200)
{
    // A panel without a window around it; grab() renders it without its being shown.
    Panel panel;
    panel.resize(width, 25);
    panel.setCaption(caption);
    return panel.grab().toImage();
}

QImage LiteralPicture(const QString& text, int textFlags = 0)
{
    // A panel without a caption supplies the background and bevel, so a difference between the two
    // pictures can come only from the text.
    Panel panel;
    panel.resize(200, 25);
    QImage image = panel.grab().toImage();
    QPainter painter(&image);
    painter.setFont(panel.font());
    painter.setPen(panel.palette().buttonText().color());
    // The rectangle is the 200 by 25 panel less one pixel of bevel on each side: 200 - 2 = 198 and
    // 25 - 2 = 23. The function therefore suits only comparisons at PanelPicture's default width.
    painter.drawText(QRect(1, 1, 198, 23), Qt::AlignCenter | Qt::TextSingleLine | textFlags, text);
    return image;
}

TEST_F(MainWindowTest, PanelsShowDoubledAmpersandsAsOneAndUnderlineAfterASingleOne)
{
    EXPECT_EQ(PanelPicture("R && D"), LiteralPicture("R & D"));
    EXPECT_EQ(PanelPicture("Plain"), LiteralPicture("Plain"));
    const QImage underlined = PanelPicture("R &D");
    const QImage plain = LiteralPicture("R D");
    EXPECT_NE(underlined, plain);
    // Only the underline differs: the rows above the baseline are the same.
    const int baseline = (25 + QFontMetrics(Panel().font()).ascent() - QFontMetrics(Panel().font()).descent()) / 2;
    // The baseline is the top of the centred text plus its ascent. With an ascent of 15 and a
    // descent of 4, the top is (25 - 19) / 2 = 3 and the baseline (25 + 15 - 4) / 2 = 18, so rows
    // 0 to 17 are compared.
    EXPECT_EQ(underlined.copy(0, 0, 200, baseline), plain.copy(0, 0, 200, baseline));
}

TEST_F(MainWindowTest, APanelCutsALongCaptionAtBothEdgesAndKeepsItsBevel)
{
    // Sixty wide letters in 41 pixels overflow on both sides.
    const QImage narrow = PanelPicture(QString(60, QLatin1Char('W')), 41);
    const QImage bare = PanelPicture(QString(), 41);
    // The bevel stays as drawn without a caption; the text reaches both edges.
    for (int x = 0; x < 41; ++x) {
        EXPECT_EQ(narrow.pixel(x, 0), bare.pixel(x, 0));
        EXPECT_EQ(narrow.pixel(x, 24), bare.pixel(x, 24));
    }
    for (int y = 0; y < 25; ++y) {
        EXPECT_EQ(narrow.pixel(0, y), bare.pixel(0, y));
        EXPECT_EQ(narrow.pixel(40, y), bare.pixel(40, y));
    }
    const auto inkInColumn = [&](int x) {
        // Rows 0 and 24 belong to the bevel and are left out. A pixel that differs from the bare
        // panel counts as ink.
        for (int y = 1; y < 24; ++y)
            if (narrow.pixel(x, y) != bare.pixel(x, y))
                return true;
        return false;
    };
    // Columns 1 and 39 are the outermost ones inside the bevel. Ink in both shows that the caption
    // is centred and cut, neither aligned to one side nor shortened to fit.
    EXPECT_TRUE(inkInColumn(1));
    EXPECT_TRUE(inkInColumn(39));
}

TEST_F(MainWindowTest, APanelShowsTheMiddleOfAHugeCaptionAsOfAShortOneTooWideForIt)
{
    // Four million characters on each side of the middle: wider than a text engine can
    // measure (about 33 million pixels). Sides of "&&", each drawn as one "&", and
    // middles of one to three characters put the cut on either side of a "&".
    const struct {
        QString side;
        QString middle;
    } captions[] = {{"x", "Mid"}, {"&&", "M"}, {"&&", "Mi"}, {"&&", "Mid"}, {"&&", "&Mid"}};
    for (const auto& caption : captions) {
        SCOPED_TRACE((caption.side + caption.middle).toStdString());
        // Takes a length in characters, not in repeats: 4,000,000 characters of "&&" are 2,000,000
        // whole pairs, so no pair is split where a side meets the middle.
        const auto sides = [&](qsizetype characters) { return caption.side.repeated(characters / caption.side.size()); };
        // In the reference, 200 characters a side are short enough for QPainter to draw and still
        // overflow the panel, so both pictures should show the same middle. The mnemonic flag
        // makes QPainter read "&" the way the panel does.
        EXPECT_EQ(PanelPicture(sides(4'000'000) + caption.middle + sides(4'000'000)),
                  LiteralPicture(sides(200) + caption.middle + sides(200), Qt::TextShowMnemonic));
    }
}

TEST_F(MainWindowTest, AfterTheLastStepNoElementIsFocusedAndTabStartsAgainAtQuit)
{
    // Replaces the fixture's short file, which does not reach step 14; it has to happen before
    // show().
    writeStepFile(FullPassStepFile());
    TMain& main = show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    walkTo(13);
    // The last step is taken from the keyboard, so Next holds the focus at the moment it is
    // disabled. Qt would by default hand the focus on to the next element, where further keys
    // would then land.
    main.BT_next->setFocus();
    QTest::keyClick(main.BT_next, Qt::Key_Return);
    ASSERT_EQ(main.Panel1->caption(), "14");
    ASSERT_FALSE(main.BT_next->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    const QStringList lines = description();
    // None of these keys may press a button or type into the description: Return and Space would
    // trigger a focused button, and X would be entered in the text.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_X})
        QTest::keyClick(&main, key); // where keys go while no element has the focus
    EXPECT_EQ(description(), lines);
    EXPECT_TRUE(main.isVisible());
    QTest::keyClick(&main, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), main.BitBtn1);
}

TEST_F(MainWindowTest, UndoTakesBackTheUsersTypingButNeverTheStepText)
{
    // The steps contain empty lines, so an undo that took back the text only in part would show in
    // the list of lines.
    writeStepFile("#1\r\nFirst\r\none\r\n\r\nthree\r\n#2\r\nSecond\r\nfour\r\n\r\nsix\r\n#3\r\n");
    TMain& main = show();
    clickNext();
    const QStringList step{"four", "", "six"};
    ASSERT_EQ(description(), step);
    main.Memo1->setFocus();
    // Nothing has been typed yet, so this undo must find nothing to take back, although the box
    // has just been refilled by the step change.
    QTest::keyClick(main.Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(description(), step) << "neither step 2's lines nor step 1's come back";
    main.Memo1->moveCursor(QTextCursor::End);
    QTest::keyClicks(main.Memo1, QStringLiteral(" typed"));
    // Confirms that the typing arrived; otherwise the undo check below could pass without anything
    // to undo.
    ASSERT_EQ(description().last(), QStringLiteral("six typed"));
    // Undoes more than once, to show that going on past the user's typing does not reach the step
    // text.
    for (int undo = 0; undo < 2; ++undo)
        QTest::keyClick(main.Memo1, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(description(), step) << "the typing is undone, the step text stays";
}
} // namespace
