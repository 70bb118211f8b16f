// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "sequence/Sequence.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/WindowFixture.h"
#include "ui/Panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace {
using Access = RecordingBus::Access;
using Kind = Access::Kind;

// What the window should show for one step. The title goes into the step file as the bytes written
// here, while description lines pass through Windows1252, so a title has to stay plain ASCII to
// read back unchanged.
struct StepShown {
    const char* title;
    QStringList description;
};

// Fourteen steps written out here, not read back through the loader.
const StepShown Steps[14] = {
    {"Reset", {"All lines low.", "Control high."}},
    {"Upper data", {}},
    {"Lower data", {"", "after an empty line"}},
    {"Read back", {"one"}},
    {"Upper 55", {"two", "lines"}},
    {"Upper AA", {"x"}},
    {"Lower 55", {"x"}},
    {"Lower AA", {"x"}},
    {"Pause", {}},
    {"Control", {"INIT low"}},
    {"Status", {QString::fromUtf8("\xC3\x84rger mit \xE2\x82\xAC")}},
    {"Pause", {}},
    {"Strobe", {"pin 1 high"}},
    {"End", {"last", ""}},
};

// Windows-1252 bytes of the few characters the steps above use.
QByteArray Windows1252(const QString& text)
{
    // Up to U+00FF the low byte of the code unit serves as the Windows-1252 byte, so U+00C4
    // becomes 0xC4. The euro sign U+20AC would be cut to 0xAC that way and is mapped to 0x80 by
    // hand. Another character above U+00FF in Steps would need its own mapping here.
    QByteArray bytes;
    for (const QChar c : text)
        bytes += c == QChar(0x20AC) ? '\x80' : static_cast<char>(c.unicode());
    return bytes;
}

QByteArray StepFileOfTheTest()
{
    // Each step is its marker, its title and its description lines. A step without description has
    // the next marker right after its title, and an empty description line becomes a bare CR LF
    // that still counts as a line.
    QByteArray file;
    for (int step = 1; step <= 14; ++step) {
        file += "#" + QByteArray::number(step) + "\r\n";
        file += QByteArray(Steps[step - 1].title) + "\r\n";
        for (const QString& line : Steps[step - 1].description)
            file += Windows1252(line) + "\r\n";
    }
    // Step 14 is also read up to the marker that follows it. Without this closing marker the list
    // would end first, and the last step would report a list-index fault in a box.
    return file + "#15\r\n";
}

// The accesses of a reset of the lines of the port at base.
std::vector<Access> ResetOf(std::uint16_t base)
{
    // The addition yields an int, which the braces would refuse to narrow, hence the cast. For
    // base 0x378 this is 0x00 to 0x378, then 0xFF to 0x37A; the order counts in the comparisons.
    return {{Kind::Out, base, 0x00}, {Kind::Out, static_cast<std::uint16_t>(base + 2), 0xFF}};
}

class SequenceTest : public WindowFixture {
protected:
    void expectStep(int step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(window->Panel1->caption(), QString::number(step));
        EXPECT_EQ(window->Panel2->caption(), Steps[step - 1].title);
        EXPECT_EQ(description(), Steps[step - 1].description);
    }

    // Declared before recorded, which takes its address: members are destroyed in reverse order,
    // so the recorder outlives its use as the installed bus.
    RecordingBus recording{bus};
    ScopedPortBus recorded{&recording};
};

TEST_F(SequenceTest, NextWalksThroughAllFourteenStepsInOrder)
{
    writeStepFile(StepFileOfTheTest());
    show();
    expectStep(1);
    // The start has already shown step 1, so thirteen clicks reach step 14.
    for (int step = 2; step <= 14; ++step) {
        clickNext();
        expectStep(step);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SequenceTest, WindowsCharactersAreShownAsTheyAreMeant)
{
    writeStepFile(StepFileOfTheTest());
    show();
    for (int step = 2; step <= 11; ++step)
        clickNext();
    EXPECT_EQ(description(), QStringList{QString::fromUtf8("\xC3\x84rger mit \xE2\x82\xAC")});
    // MarkerLine is now the index of "#12", so the line before it is the last description line of
    // step 11. Checking it in the held list too tells a decoding error from a display error.
    EXPECT_EQ(StepTexts->line(MarkerLine - 1), QString::fromUtf8("\xC3\x84rger mit \xE2\x82\xAC"));
}

TEST_F(SequenceTest, TheShippedStepFileHoldsEveryStepInOrder)
{
    writeStepFile(ShippedStepFile());
    show();
    for (int step = 1; step <= 14; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(window->Panel1->caption(), QString::number(step));
        // Both bounds are asserted, not just expected, because the next check uses MarkerLine as
        // an index.
        ASSERT_GE(MarkerLine, 0);
        ASSERT_LT(MarkerLine, StepTexts->size());
        // While step n is shown the marker line is that of step n + 1, so the shipped file has to
        // end with a "#15" line as well.
        EXPECT_EQ(StepTexts->line(MarkerLine), "#" + QString::number(step + 1));
        EXPECT_FALSE(window->Panel2->caption().isEmpty());
        // A title that starts with '#' would mean that a step lacks its title line and the next
        // marker was taken for it.
        EXPECT_FALSE(window->Panel2->caption().startsWith('#'));
        EXPECT_FALSE(window->Panel2->caption().contains('&'));
        if (step < 14)
            clickNext();
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SequenceTest, StartSelectsLptOneResetsItsLinesAndShowsStepOne)
{
    writeStepFile(StepFileOfTheTest());
    // A port is chosen beforehand so that the checks below see what the start itself selects.
    SetPortSet(TableRow(3).base);
    show();
    EXPECT_EQ(PortSet.DataPort, 0x378);
    EXPECT_EQ(PortSet.StatusPort, 0x379);
    EXPECT_EQ(PortSet.ControlPort, 0x37A);
    EXPECT_EQ(recording.accesses(), ResetOf(0x378));
    EXPECT_TRUE(window->LPT11->isChecked());
    EXPECT_EQ(Step, 1);
    EXPECT_EQ(MarkerLine, 4);
}

TEST_F(SequenceTest, PendingEventsRunAfterThePortIsChosenAndBeforeItsLinesAreReset)
{
    writeStepFile(StepFileOfTheTest());
    SetPortSet(TableRow(3).base);
    bool ran = false;
    std::uint16_t chosenBase = 0;
    // A count that cannot pass for the expected 0 if the queued call never runs.
    std::size_t accessesBefore = 99;
    // Queued before the start, the call waits until the start lets pending events through. It
    // captures locals by reference, so it has to run before this test returns.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ran = true;
            chosenBase = PortSet.DataPort;
            accessesBefore = recording.accesses().size();
        },
        Qt::QueuedConnection);
    show();
    EXPECT_TRUE(ran);
    EXPECT_EQ(chosenBase, 0x378);
    EXPECT_EQ(accessesBefore, 0u);
}

// Each selection resets the lines of its row alone, checks its item alone and shows step
// 1 with no result; the Next after it runs step 2 on that row. In one window, one
// selection after the other, from the step given: mid pass with a result on display,
// the item checked already (a checkable item would uncheck itself on this click), and
// each row.
TEST_F(SequenceTest, APortSelectionRestartsOnItsRowAloneAndTheNextStepRunsThere)
{
    writeStepFile(StepFileOfTheTest());
    show();
    const struct {
        QAction* TMain::*item;
        int stepBefore;
        std::uint16_t base;
    } selections[] = {
        {&TMain::LPT31, 4, 0x3BC}, {&TMain::LPT31, 3, 0x3BC}, {&TMain::LPT21, 6, 0x278},
        {&TMain::LPT41, 2, 0x2BC}, {&TMain::LPT11, 2, 0x378},
    };
    QAction* TMain::*const items[] = {&TMain::LPT11, &TMain::LPT21, &TMain::LPT31, &TMain::LPT41};
    for (const auto& selection : selections) {
        SCOPED_TRACE(selection.base);
        walkTo(selection.stepBefore);
        // Drops the accesses of the steps walked through, leaving those of the selection alone to
        // compare.
        recording.clear();
        (window.get()->*selection.item)->trigger();

        EXPECT_EQ(recording.accesses(), ResetOf(selection.base));
        for (QAction* TMain::*item : items) {
            QAction* const action = window.get()->*item;
            // Compares in both directions: the selected item has to be checked and the other three
            // unchecked.
            EXPECT_EQ(action->isChecked(), item == selection.item) << action->text().toStdString();
        }
        expectStep(1);
        EXPECT_EQ(Step, 1);
        EXPECT_TRUE(window->P_result->isHidden());
        EXPECT_EQ(window->P_result->caption(), "");
        EXPECT_TRUE(window->Label1->isHidden());

        recording.clear();
        clickNext();
        expectStep(2);
        // The outer parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(recording.accesses(), (std::vector<Access>{{Kind::Out, selection.base, 0xF0}}));
    }
}

TEST_F(SequenceTest, ResultIsShownAsTwoUpperCaseHexDigits)
{
    writeStepFile(StepFileOfTheTest());
    show();
    // 0x0F needs a leading zero, 0xA0 shows the case of the letter, and 0x00 must give two digits
    // rather than one.
    const struct {
        std::uint8_t value;
        const char* shown;
    } cases[] = {{0x0F, "0F"}, {0xA0, "A0"}, {0x00, "00"}, {0xFF, "FF"}};
    for (const auto& c : cases) {
        ShowResult(*window, c.value);
        EXPECT_EQ(window->P_result->caption(), c.shown);
        EXPECT_TRUE(window->P_result->isVisible());
        EXPECT_TRUE(window->Label1->isVisible());
    }
    clickNext();
    EXPECT_TRUE(window->P_result->isHidden());
    EXPECT_TRUE(window->Label1->isHidden());
    EXPECT_EQ(window->P_result->caption(), "");
}

TEST_F(SequenceTest, ANextClickQueuedAtCloseShowsNoStepText)
{
    writeStepFile(StepFileOfTheTest());
    show();
    // A button counts a click when press and release both fall inside it, so both events use its
    // centre. Posted events wait in the queue, which takes ownership of them, until events are
    // next processed.
    const QPoint centre = window->BT_next->rect().center();
    QCoreApplication::postEvent(window->BT_next, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                                 window->BT_next->mapToGlobal(centre), Qt::LeftButton,
                                                                 Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(window->BT_next, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                                 window->BT_next->mapToGlobal(centre), Qt::LeftButton,
                                                                 Qt::NoButton, Qt::NoModifier));
    closeWindow();
    // The click ran after the step texts were freed: the step number moved on, the
    // texts of step 1 stay.
    EXPECT_EQ(Step, 2);
    EXPECT_EQ(window->Panel1->caption(), "2");
    EXPECT_EQ(window->Panel2->caption(), Steps[0].title);
    EXPECT_EQ(description(), Steps[0].description);
    EXPECT_FALSE(StepTexts.has_value());
}
} // namespace
