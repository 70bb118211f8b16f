// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ConnectorView.h"
#include "desktop/LevelLamp.h"
#include "desktop/ViewWidgets.h"
#include "sim/ChainView.h"
#include "sim/StatusPinsView.h"
#include "sim/TimingView.h"
#include "sim/TraceFile.h"
#include "tests/support/SimWindowFixture.h"
#include "ui/Panel.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {
// Two upper-case digits with a leading zero, so 0x5 gives "0x05". expectChain uses the result as
// the prefix of a chain's latch text.
QString HexText(std::uint8_t value)
{
    return QString::asprintf("0x%02X", value);
}

// Asks the direct children alone, in child index order, so a changed row order shows as a
// difference too.
std::vector<std::string> ChildNames(QAccessibleInterface* element)
{
    std::vector<std::string> names;
    for (int index = 0; index < element->childCount(); ++index)
        names.push_back(element->child(index)->text(QAccessible::Name).toStdString());
    return names;
}

// Every element under root with its parent, as a screen reader walks the tree.
void WalkElements(QAccessibleInterface* root,
                  const std::function<void(QAccessibleInterface*, QAccessibleInterface*)>& visit)
{
    for (int index = 0; index < root->childCount(); ++index) {
        QAccessibleInterface* child = root->child(index);
        // The parent is handed on beside the child, and a child is visited before its own
        // children. The root itself is never visited as an element.
        visit(child, root);
        WalkElements(child, visit);
    }
}

class ProgrammerWindowTest : public SimWindowFixture {
protected:
    // Checks the model and the view against the same expected values, so a view that lags behind
    // its chain fails here even when the chain itself is right.
    void expectChain(const ChainView& view, const ShiftChainModel& chain, std::uint8_t latch, bool final)
    {
        EXPECT_EQ(chain.latch(), latch);
        EXPECT_TRUE(view.latchText->text().startsWith(HexText(latch))) << view.latchText->text().toStdString();
        EXPECT_EQ(chain.outputEnabled(), final);
        EXPECT_EQ(view.finalText->text().startsWith(QStringLiteral("high")), final);
    }

    void expectDataPins(std::uint8_t data)
    {
        for (int bit = 0; bit < 8; ++bit) {
            // Pin 1 is STROBE, so data bit n sits at index n + 1 of the connector's rows. With
            // data 0xF0, bits 4 to 7 are high and the lamps at indices 5 to 8 must be lit.
            const bool high = (data >> bit) & 1;
            EXPECT_EQ(device.connector->lamps[static_cast<std::size_t>(bit + 1)]->isLit(), high) << "D" << bit;
            EXPECT_EQ(device.connector->levelTexts[static_cast<std::size_t>(bit + 1)]->text(),
                      high ? QStringLiteral("high") : QStringLiteral("low"));
        }
    }

    // Walks to step 10, sets the byte in the window as typed there, and shows step 11.
    QString stepElevenShows(const std::optional<QString>& typed)
    {
        show();
        device.show();
        walkTo(10);
        // Without a typed value the box stays untouched, and step 11 shows the byte that the
        // window presents from the start.
        if (typed) {
            HexByteBox* box = device.statusPins->presentedByte;
            box->setFocus();
            // The box already holds a byte, so its text is selected for the keys to replace it
            // instead of adding to it. No Enter follows: the typed byte has to count as it stands.
            box->selectAll();
            QTest::keyClicks(box, *typed);
        }
        // Step 11 reads the status lines as it is shown, so the byte has to be in place before
        // this click.
        nextStep();
        return window->P_result->caption();
    }
};

TEST_F(ProgrammerWindowTest, AWholePassFillsTheLatchesAndShowsTheFinalLinesAndPins)
{
    show();
    device.show();
    for (const DeviceAfterStep& after : DevicePass) {
        SCOPED_TRACE(after.step);
        // show() already stands at step 1, so clicking for the first row too would put every later
        // row one step off.
        if (after.step > 1)
            nextStep();
        ASSERT_EQ(window->Panel1->caption(), QString::number(after.step));
        ASSERT_EQ(bus.registerValue(0x378), after.data);
        // Data bit 7 switches the upper chain's outputs and bit 3 the lower chain's. Data 0x80
        // therefore means final lines for the upper chain alone, and 0x08 for the lower one alone.
        expectChain(*device.upperChain, programmer.upperChain(), after.upperLatch, after.data & 0x80);
        expectChain(*device.lowerChain, programmer.lowerChain(), after.lowerLatch, after.data & 0x08);
        expectDataPins(after.data);
        if (after.step == 11) {
            EXPECT_EQ(window->P_result->caption(), QStringLiteral("A5"));
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ProgrammerWindowTest, APassOnTheSubstituteCountHasNoShortfall)
{
    wholePass();
    // Four shifts of 26 waits each, and the three waits of the status read.
    EXPECT_EQ(programmer.timing().measuredWaits(), 4 * 26 + 3);
    EXPECT_EQ(programmer.timing().shortfalls(), 0);
    EXPECT_EQ(device.timing->totalText->text(), QStringLiteral("Since the start: 107 waits measured, 0 short"));
    // The four shifts belong to steps 5 to 8 and the status read to step 11. Steps 12 to 14
    // transfer nothing, so the read is still the last transfer when the pass ends.
    EXPECT_EQ(device.timing->transferText->text(), QStringLiteral("Status byte read: 3 waits, 0 short"));
    for (const TimingView::Row& row : device.timing->rows)
        EXPECT_NE(row.shortfalls->text(), QStringLiteral("SHORT")) << row.name->text().toStdString();
}

TEST_F(ProgrammerWindowTest, StepElevenShowsTheBytePresentedInTheWindow)
{
    struct Case {
        std::optional<QString> typed;
        QString shown;
    };
    // 0x1E with its halves swapped would be E1, bit-reversed 78, nibbles mirrored 87,
    // with BUSY taken uninverted 3C.
    const Case cases[] = {{std::nullopt, QStringLiteral("A5")}, {QStringLiteral("1e"), QStringLiteral("1E")},
                          {QStringLiteral("C3"), QStringLiteral("C3")}};
    // The case without typing runs first, before any other case has put a byte into the box.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // BUSY carries bit 1 of each half, which is how an uninverted BUSY would turn the 1 of
        // 0x1E into 3 and the E into C.
        EXPECT_EQ(stepElevenShows(c.typed), c.shown);
        EXPECT_EQ(device.statusPins->presentedByte->text(), QStringLiteral("0x") + c.shown);
        window->close();
    }
}

TEST_F(ProgrammerWindowTest, ADelayThatReturnsEarlyIsCountedAndMarked)
{
    show();
    device.show();
    walkTo(4);
    // A count that jumps between its top and zero: every delay ends after two reads.
    bool top = false;
    {
        // The replaced count lasts only to the end of this block. It has to be gone before the
        // later step, whose shift is expected to run without a shortfall.
        const ScopedTimerCount jumping([&top] { return (top = !top) ? std::uint16_t{65535} : std::uint16_t{0}; });
        nextStep();
    }
    // Short waits affect the timing record only: the simulated chain still takes the whole byte.
    EXPECT_EQ(programmer.upperChain().latch(), 0x55);
    EXPECT_GE(programmer.timing().shortfalls(), 20);
    EXPECT_TRUE(device.timing->transferText->text().startsWith(QStringLiteral("Upper chain shift: 26 waits, ")));
    EXPECT_FALSE(device.timing->transferText->text().endsWith(QStringLiteral(", 0 short")));
    for (const TimingView::Row& row : device.timing->rows) {
        // Rows whose count is hidden are passed over, as they have no wait of this transfer to
        // mark.
        if (row.count->isVisibleTo(device.timing)) {
            EXPECT_TRUE(row.shortfalls->text().startsWith(QStringLiteral("SHORT"))) << row.name->text().toStdString();
        }
    }
    // The next shift on the real count is clean again; the total keeps the count.
    const int counted = programmer.timing().shortfalls();
    nextStep();
    EXPECT_EQ(programmer.timing().lastTransfer()->shortfalls(), 0);
    EXPECT_EQ(programmer.timing().shortfalls(), counted);
}

TEST_F(ProgrammerWindowTest, ScreenReadersReadTheConnectorAPinALine)
{
    show();
    device.show();
    nextStep();
    QAccessibleInterface* connector = QAccessible::queryAccessibleInterface(device.connector);
    // Step 2 puts 0xF0 on the data lines, so D4 to D7 are high. With INIT high the status pins
    // carry the upper half of the presented 0xA5: 0xA is SELECT and BUSY high, PAPER END and ACK
    // low.
    const std::vector<std::string> atStepTwo{
        "pin 1, STROBE, out, low",  "pin 2, D0, out, low",        "pin 3, D1, out, low",
        "pin 4, D2, out, low",      "pin 5, D3, out, low",        "pin 6, D4, out, high",
        "pin 7, D5, out, high",     "pin 8, D6, out, high",       "pin 9, D7, out, high",
        "pin 10, ACK, in, low",     "pin 11, BUSY, in, high",     "pin 12, PAPER END, in, low",
        "pin 13, SELECT, in, high", "pin 14, AUTOFEED, out, low", "pin 15, ERROR, in, high",
        "pin 16, INIT, out, high",  "pin 17, SELECT IN, out, low",
    };
    EXPECT_EQ(ChildNames(connector), atStepTwo);
    for (int index = 0; index < connector->childCount(); ++index) {
        QAccessibleInterface* row = connector->child(index);
        EXPECT_EQ(row->role(), QAccessible::StaticText) << "a lamp is no anonymous filler";
        // Index and child must lead back to each other, and the parent to the connector, or a
        // screen reader moving between rows would lose its place.
        EXPECT_EQ(connector->indexOfChild(row), index);
        EXPECT_EQ(row->parent()->object(), device.connector);
    }
    nextStep();
    const std::vector<std::string> dataPinsAtStepThree{
        "pin 2, D0, out, high", "pin 3, D1, out, high", "pin 4, D2, out, high", "pin 5, D3, out, high",
        "pin 6, D4, out, low",  "pin 7, D5, out, low",  "pin 8, D6, out, low",  "pin 9, D7, out, low",
    };
    const std::vector<std::string> rows = ChildNames(connector);
    // Stops the test on a wrong row count, since the range taken below reaches up to rows.begin()
    // + 9.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 1, rows.begin() + 9), dataPinsAtStepThree)
        << "the rows follow the levels";
}

TEST_F(ProgrammerWindowTest, NoCellIsNamedAfterTheGroupAroundIt)
{
    show();
    device.show();
    // Before any transfer the timing rows stand empty; a shift fills some of them.
    for (const int step : {1, 5}) {
        SCOPED_TRACE(step);
        walkTo(step);
        // Lets pending events run first, so that the tree is read after the step's updates have
        // reached the widgets.
        QCoreApplication::processEvents();
        const auto name = [](QAccessibleInterface* element) { return element->text(QAccessible::Name).toStdString(); };
        WalkElements(QAccessible::queryAccessibleInterface(&device),
                     [&name](QAccessibleInterface* element, QAccessibleInterface* parent) {
                         // Only direct children of a group are compared with it. An empty cell may
                         // have an empty name, but not the group's.
                         if (parent->role() == QAccessible::Grouping) {
                             EXPECT_NE(name(element), name(parent));
                         }
                     });
    }
}

class TraceSaveTest : public SimWindowFixture {
protected:
    // Chooses Save from the menu with the file dialog answering name.
    void saveAs(const QString& name)
    {
        // The asker stands in for the file dialog while Save is triggered, and an empty name is
        // the answer of a user who cancels.
        const ScopedTraceFileAsker asker([name](QWidget*) { return name; });
        device.saveTrace->trigger();
    }

    // Sorted by name, so the lists can be compared whole and an unexpected extra file fails the
    // test.
    QStringList filesInWorkDir() const { return QDir(workDir.path()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(TraceSaveTest, WritesTheTraceOnlyWhenTheUserNamesAFile)
{
    wholePass();
    // The pass alone leaves just the step file in the folder; the trace stays in memory until it
    // is saved.
    EXPECT_EQ(filesInWorkDir(), QStringList{QStringLiteral("text.txt")});
    saveAs(QString());
    EXPECT_EQ(filesInWorkDir(), QStringList{QStringLiteral("text.txt")});
    saveAs(workDir.path() + QStringLiteral("/pass.vcd"));
    EXPECT_EQ(filesInWorkDir(), (QStringList{QStringLiteral("pass.vcd"), QStringLiteral("text.txt")}));
    QFile saved(workDir.path() + QStringLiteral("/pass.vcd"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    EXPECT_TRUE(text.contains("$var wire 1 \" pin02_D0 $end"));
    // The start, one stamp a change of the pass, and the end.
    EXPECT_EQ(static_cast<std::size_t>(text.count("\n#")), programmer.trace().changes().size() + 2);
    // Keeps the stamp count above from passing on an almost empty trace, where 0 changes and 2
    // stamps would agree as well.
    EXPECT_GT(programmer.trace().changes().size(), 100u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TraceSaveTest, ReportsAFileThatCannotBeWritten)
{
    show();
    // The folder in this path does not exist, so the file cannot be created.
    const QString name = workDir.path() + QStringLiteral("/no such folder/pass.vcd");
    saveAs(name);
    // Exactly one box, checked before boxes[0] is read.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Velmora"));
    // Compared up to the colon only; the wording of the reason after it is left open.
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Cannot write the trace to ") + name + QStringLiteral(": ")))
        << boxes[0].text.toStdString();
}
} // namespace
