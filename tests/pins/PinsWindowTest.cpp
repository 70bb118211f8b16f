// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ConnectorView.h"
#include "desktop/LevelLamp.h"
#include "desktop/PinButton.h"
#include "desktop/ViewWidgets.h"
#include "device/ConnectorPins.h"
#include "hardware/PortRegisters.h"
#include "pins/ConnectorPanel.h"
#include "pins/InputChangesView.h"
#include "pins/LoopbackView.h"
#include "pins/PatternsView.h"
#include "pins/PinsContent.h"
#include "pins/RegistersView.h"
#include "hardware/Fault.h"
#include "system/SystemPortBus.h"
#include "tests/support/DeviceBehindPpdev.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/PinsWindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cerrno>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
using Kind = RecordingBus::Access::Kind;

constexpr std::uint16_t Data = 0x378;
constexpr std::uint16_t Control = 0x37A;

// The output pins, as the connector has them.
std::vector<int> OutputPins()
{
    std::vector<int> pins;
    for (const ConnectorPin& pin : ConnectorPins)
        if (pin.direction == PinDirection::ToDevice)
            pins.push_back(pin.number);
    return pins;
}

std::string AccessibleName(QWidget* widget)
{
    // For a pin button this one string carries number, signal, direction and level, so a single
    // comparison checks what a screen reader would be told about all four.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
}

// Levels are judged from the registers of the simulated bus, the order and number of writes from
// the recorded accesses; the two are kept apart so that looking at a level does not disturb the
// record.
class PinsWindowTest : public PinsWindowFixture {
protected:
    // The levels on the connector as the device side sees the registers now.
    PinLevels connectorLevels() const
    {
        return ConnectorLevels(bus.registerValue(Data), bus.registerValue(Control), 0);
    }

    // The bytes written to the data register since the last look.
    std::vector<int> dataWrites()
    {
        // Uses up the new accesses of every kind, not just the data writes. A call whose result is
        // dropped therefore sets the starting point for the next one.
        std::vector<int> written;
        for (const RecordingBus::Access& access : newAccesses())
            if (access.kind == Kind::Out && access.address == Data)
                written.push_back(access.value);
        return written;
    }

    // The key goes to whatever holds the focus at that moment, so a Tab or arrow key decides where
    // the next key lands. Needs an active window with a focused widget.
    static void type(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(PinsWindowTest, SpaceOnAPinTurnsItRoundAndTheDataByteAndTheLevelsReadBackShowIt)
{
    attach("norton");
    PinsWindow& shown = show();
    shown.activateWindow();
    // Without an active window there is no focus widget, and the keys below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    // Puts the focus just ahead of the picture in the tab order, so that one Tab reaches it.
    shown.content->connector->socketFace->setFocus();
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &pin(1)) << "Tab comes to the picture at pin 1";
    type(Qt::Key_Left); // on the socket, pin 2 stands left of pin 1
    // Has to hold before going on, since the Space keys below go to the focused pin and would
    // otherwise turn another one.
    ASSERT_EQ(QApplication::focusWidget(), &pin(2));
    EXPECT_EQ(AccessibleName(&pin(2)), "pin 2, D0, out, low");
    type(Qt::Key_Space);

    EXPECT_EQ(bus.registerValue(Data), 0x01);
    EXPECT_EQ(shown.content->registers->dataBox->text(), QStringLiteral("0x01"));
    EXPECT_EQ(shown.content->registers->dataBits->text(), QStringLiteral("0000 0001"));
    EXPECT_EQ(AccessibleName(&pin(2)), "pin 2, D0, out, high");
    // The table's lamps are indexed by pin number less one: 1 is pin 2, and 14 below is pin 15.
    EXPECT_TRUE(shown.content->pinTable->lamps[1]->isLit());
    // The plug's wire from pin 2 brings the level back on pin 15.
    waitForRead();
    EXPECT_EQ(AccessibleName(&pin(15)), "pin 15, ERROR, in, high");
    EXPECT_TRUE(shown.content->pinTable->lamps[14]->isLit());
    // The counters follow the five inputs in the order 10, 11, 12, 13, 15, so index 4 is pin 15.
    EXPECT_EQ(shown.content->changes->countTexts[4]->text(), QStringLiteral("1")) << "pin 15 changed once";
    type(Qt::Key_Space);
    EXPECT_EQ(bus.registerValue(Data), 0x00);
    EXPECT_EQ(AccessibleName(&pin(2)), "pin 2, D0, out, low");
}

TEST_F(PinsWindowTest, EachOutputTurnsRoundOnItsOwnLineAlone)
{
    PinsWindow& shown = show();
    for (const int output : OutputPins()) {
        // Taken anew for each click, as the outputs turned earlier in the loop stay turned.
        const PinLevels before = connectorLevels();
        QTest::mouseClick(&pin(output), Qt::LeftButton);
        const PinLevels after = connectorLevels();
        // The != works as an exclusive or: the clicked pin must differ from before, the others
        // must not. With all low and a click on pin 2, pin 2 gives false != true, so high; pin 3
        // gives false != false, so low.
        for (const int other : OutputPins())
            EXPECT_EQ(PinLevel(after, other), PinLevel(before, other) != (other == output))
                << "pin " << other << " after a click on pin " << output;
        EXPECT_EQ(pin(output).isHigh(), PinLevel(after, output)) << "pin " << output << " as shown";
        EXPECT_EQ(bus.registerValue(Control) & ControlBit::DataReverse, 0) << "the data lines stay driven";
    }
    EXPECT_TRUE(boxes.empty());
    // The register view must follow clicks made in the picture, as both show the same port.
    EXPECT_EQ(shown.content->registers->controlText->text(), ByteText(bus.registerValue(Control)));
}

TEST_F(PinsWindowTest, AnInputThatTheDeviceChangesShowsAtTheNextReadAndEveryChangeIsCounted)
{
    // ACK (pin 10) changes, every other input stays high.
    const auto withAck = [](bool high) { return StatusRegisterFor(LevelsWithPin(AllPinsHigh, 10, high)); };
    // Set before the window opens, so that its first read finds ACK high and this level is the one
    // later changes are counted from.
    status = withAck(true);
    PinsWindow& shown = show();
    // Each value differs from the one before it, beginning with high to low, which makes five
    // changes.
    for (const bool high : {false, true, false, true, false}) {
        status = withAck(high);
        // Every level must last until a read has seen it; a change undone between two reads would
        // go uncounted.
        waitForRead();
        EXPECT_EQ(pin(10).isHigh(), high);
        EXPECT_EQ(shown.content->pinTable->levelTexts[9]->text(), high ? QStringLiteral("high") : QStringLiteral("low"));
    }
    const std::vector<int> inputs{10, 11, 12, 13, 15};
    ASSERT_EQ(shown.content->changes->inputPins, inputs);
    const QString counted[] = {"5", "0", "0", "0", "0"};
    for (std::size_t index = 0; index < inputs.size(); ++index)
        EXPECT_EQ(shown.content->changes->countTexts[index]->text(), counted[index]) << "pin " << inputs[index];
    EXPECT_EQ(AccessibleName(shown.content->changes->countTexts[0]), "pin 10, ACK: 5 changes");
    QTest::mouseClick(shown.content->changes->resetButton, Qt::LeftButton);
    EXPECT_EQ(shown.content->changes->countTexts[0]->text(), QStringLiteral("0"));
    // ACK was left low by the loop. Resetting clears the count but not the level last seen, so
    // going high is one change and not a new beginning.
    status = withAck(true);
    waitForRead();
    EXPECT_EQ(shown.content->changes->countTexts[0]->text(), QStringLiteral("1")) << "the change after a reset counts";
}

TEST_F(PinsWindowTest, ADataByteTypedIsWrittenOnceItIsTaken)
{
    PinsWindow& shown = show();
    HexByteBox* box = shown.content->registers->dataBox;
    box->setFocus();
    box->selectAll();
    // Drops the writes made while the window opened.
    dataWrites();
    QTest::keyClicks(box, QStringLiteral("A5"));
    // Lets a periodic read pass while the box holds unfinished input, the moment at which a
    // refresh could overwrite the digits.
    waitForRead();
    EXPECT_TRUE(dataWrites().empty()) << "nothing is written while the digits are typed";
    EXPECT_EQ(box->text(), QStringLiteral("0xA5")) << "the reads leave what is typed in the box";
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(dataWrites(), std::vector<int>{0xA5});
    EXPECT_EQ(DataLines(connectorLevels()), 0xA5);
    // 0xA5 is 1010 0101, so D0, D2, D5 and D7 are high, which are pins 2, 4, 7 and 9.
    for (int bit = 0; bit < 8; ++bit)
        EXPECT_EQ(pin(2 + bit).isHigh(), (0xA5 >> bit & 1) != 0) << "D" << bit;
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(dataWrites(), std::vector<int>{0xA6}) << "a step of the arrows is written at once";
}

TEST_F(PinsWindowTest, APatternStepsOnTheOutputsAtItsRateUntilStopped)
{
    // The output matters for the blinking pattern alone. Pin 3 is D1, hence 0x02 and 0x00 in turn.
    const struct {
        const char* pattern;
        int output;
        std::vector<int> firstWrites;
    } cases[] = {
        {"Data 55 / AA in turn", 2, {0x55, 0xAA, 0x55, 0xAA}},
        {"A one walking across D0 to D7", 2, {0x01, 0x02, 0x04, 0x08}},
        {"One output blinking", 3, {0x02, 0x00, 0x02, 0x00}},
    };
    PinsWindow& shown = show();
    PatternsView& patterns = *shown.content->patterns;
    patterns.rateBox->setValue(10.0);
    for (const auto& c : cases) {
        patterns.kindBox->setCurrentText(QString::fromLatin1(c.pattern));
        patterns.pinBox->setCurrentIndex(patterns.pinBox->findData(c.output));
        // Blinking turns the line round from where it stands, so a data byte left by the pattern
        // before would change the first value expected. This write is recorded too, which is why
        // the writes are dropped right after it.
        PortOut(Data, 0x00); // each from the data lines low
        dataWrites();
        QTest::mouseClick(patterns.startButton, Qt::LeftButton);
        std::vector<int> written;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // Gathered across calls, because dataWrites hands out each write once and the
                // steps arrive over several rounds of waiting.
                for (const int value : dataWrites())
                    written.push_back(value);
                return written.size() >= c.firstWrites.size();
            },
            5000))
            << c.pattern;
        // More steps than needed may have arrived in the last round; the comparison is about the
        // first ones.
        written.resize(c.firstWrites.size());
        EXPECT_EQ(written, c.firstWrites) << c.pattern;
        EXPECT_TRUE(patterns.stopButton->isEnabled());
        QTest::mouseClick(patterns.stopButton, Qt::LeftButton);
        EXPECT_FALSE(patterns.stopButton->isEnabled());
        // Steps made between the last look and the click on Stop are legitimate and must not count
        // against the silence that follows.
        dataWrites();
        QTest::qWait(250); // more than two steps at 10 Hz
        EXPECT_TRUE(dataWrites().empty()) << c.pattern << " ran on after Stop";
    }
}

TEST_F(PinsWindowTest, AnotherOutputChosenWhileOneBlinksBlinksInsteadAtOnce)
{
    PinsWindow& shown = show();
    PatternsView& patterns = *shown.content->patterns;
    patterns.kindBox->setCurrentText(QStringLiteral("One output blinking"));
    patterns.pinBox->setCurrentIndex(patterns.pinBox->findData(3));
    patterns.rateBox->setValue(10.0);
    QTest::mouseClick(patterns.startButton, Qt::LeftButton);
    patterns.pinBox->setCurrentIndex(patterns.pinBox->findData(4)); // D2
    // Pin 3 may have been high or low when the choice changed, so the test takes the byte as it
    // stands and requires the other lines to keep it.
    const std::uint8_t left = bus.registerValue(Data);
    dataWrites();
    std::vector<int> written;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const int value : dataWrites())
                written.push_back(value);
            return written.size() >= 3;
        },
        5000));
    // D2 is masked out on both sides; what remains must equal the byte left behind, so a D1 that
    // still blinked would show.
    for (const int value : written)
        EXPECT_EQ(value & ~DataBit::D2, left & ~DataBit::D2) << "only D2 blinks now: " << value;
    // Two writes in a row must have D2 opposite. The three writes asserted above make both indexes
    // valid.
    EXPECT_NE(written[0] & DataBit::D2, written[1] & DataBit::D2);
    EXPECT_TRUE(shown.runner.isRunning());
}

TEST_F(PinsWindowTest, AllHighAndAllLowPutEveryOutputAtOnceAndRunNoFurther)
{
    PinsWindow& shown = show();
    // High comes first so that the low round has every output to bring down.
    for (const bool high : {true, false}) {
        shown.content->patterns->kindBox->setCurrentText(high ? QStringLiteral("All outputs high") : QStringLiteral("All outputs low"));
        QTest::mouseClick(shown.content->patterns->startButton, Qt::LeftButton);
        // Goes through connector levels because the control outputs are partly inverted, so no
        // single register value stands for all high.
        for (const int output : OutputPins()) {
            EXPECT_EQ(PinLevel(connectorLevels(), output), high) << "pin " << output;
            EXPECT_EQ(pin(output).isHigh(), high) << "pin " << output << " as shown";
        }
        // Nothing is left running after one write of the levels, so there is nothing to stop and
        // no rate to set.
        EXPECT_FALSE(shown.content->patterns->stopButton->isEnabled());
        EXPECT_FALSE(shown.content->patterns->rateBox->isEnabled());
    }
}

TEST_F(PinsWindowTest, TheLoopbackCheckReportsInTheWindowAndTheReportCopies)
{
    // This plug has its wire at pin 3 open, so one line of the report must differ from the four
    // that are ok.
    attach("norton-open-3");
    PinsWindow& shown = show();
    QTest::mouseClick(shown.content->loopback->checkButton, Qt::LeftButton);
    // Read without waiting: the check is expected to have finished by the time the click returns.
    const QString report = shown.content->loopback->report->toPlainText();
    for (const char* line : {"pin 2 D0 -> pin 15 ERROR: ok", "pin 3 D1 -> pin 13 SELECT: always high (open wire, or stuck high)",
                             "pin 4 D2 -> pin 12 PAPER END: ok", "pin 5 D3 -> pin 10 ACK: ok", "pin 6 D4 -> pin 11 BUSY: ok"})
        EXPECT_TRUE(report.contains(QString::fromLatin1(line))) << line << " in\n" << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Norton"))) << report.toStdString();
    ASSERT_TRUE(shown.content->loopback->copyButton->isEnabled());
    QTest::mouseClick(shown.content->loopback->copyButton, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
    EXPECT_TRUE(shown.watch.isRunning()) << "the inputs are watched again after the check";
    EXPECT_EQ(shown.content->changes->countTexts[3]->text(), QStringLiteral("0")) << "the check's own changes are not counted";
}

TEST_F(PinsWindowTest, AnotherRowLeavesThePortBeforeInTheResetStateAndGivesItBackAtOnce)
{
    PinsWindow& shown = show();
    // Makes the data byte other than 00, so that the reset has something to undo.
    QTest::mouseClick(&pin(2), Qt::LeftButton);
    ASSERT_EQ(bus.registerValue(Data), 0x01);
    ASSERT_TRUE(releasedAt.empty());
    newAccesses();
    // The position in the whole recording at which the change of row begins; the release is
    // measured against it.
    const std::size_t before = recording.accesses().size();
    shown.portItems[1]->trigger();
    const std::vector<RecordingBus::Access> after = newAccesses();
    // Guards the range of two elements taken below.
    ASSERT_GE(after.size(), 2u);
    const std::vector<RecordingBus::Access> reset{{Kind::Out, Data, 0x00}, {Kind::Out, Control, 0xFF}};
    EXPECT_EQ(std::vector<RecordingBus::Access>(after.begin(), after.begin() + 2), reset);
    // releasedAt holds the number of accesses made when the port was given back. With 40 before
    // the change it must be exactly one entry, 42: later would mean that the new row was used
    // first, earlier that the reset came after the release.
    EXPECT_EQ(releasedAt, std::vector<std::size_t>{before + 2}) << "given back once, right after the reset";
    // What follows the reset must belong to LPT2 alone, whose three registers are 0x278 to 0x27A.
    for (std::size_t index = 2; index < after.size(); ++index)
        EXPECT_TRUE(after[index].address >= 0x278 && after[index].address <= 0x27A) << "access " << index;
    EXPECT_EQ(shown.rowInUse(), std::size_t{1});
    EXPECT_FALSE(shown.portItems[0]->isChecked());
    EXPECT_TRUE(shown.portItems[1]->isChecked());
    EXPECT_TRUE(shown.content->portStatus->text().startsWith(QStringLiteral("LPT2 @278"))) << shown.content->portStatus->text().toStdString();
}

TEST_F(PinsWindowTest, ARefusedRowShowsVelmorasBoxOnceAndTheWindowWaitsForAnotherRow)
{
    // LPT1 is held by the printer driver; LPT2's port is free, a plug behind it.
    FakeSystemTree tree;
    // The port addresses are written in decimal: 888 is 0x378, and 632 for the second port is
    // 0x278. The extra argument names the driver that holds the first one.
    tree.addKernelPort(0, "888\t1912\n", "lp\n");
    tree.addNode(0);
    tree.addKernelPort(1, "632\t1656\n");
    tree.addNode(1);
    const SystemSources sources = tree.sources([](std::uint16_t) { return EPERM; });
    DeviceBehindPpdev ports("norton");
    SystemPortBus system(PortTable(), sources, ports.openers());
    // Declared after the bus it points to, so it is taken down before that bus goes out of scope.
    const ScopedPortBus installed(&system);
    // What velmora's own bus says of LPT1.
    std::string reason;
    // The expected text is taken from a short-lived bus with the same sources and openers, so the
    // test follows the wording of the fault instead of repeating it.
    try {
        SystemPortBus(PortTable(), sources, ports.openers()).in(0x378);
    } catch (const PortAccessFault& fault) {
        reason = fault.details();
    }
    // Stays empty if the access was not refused, and an empty text would be found in any status
    // line below.
    ASSERT_FALSE(reason.empty());

    PinsWindow& shown = show();
    const std::vector<ShownBox> refused{
        {QStringLiteral("Velmora pins"), QStringLiteral("Privilegierte Anweisung."), QString::fromStdString(reason)}};
    // Comparing the whole list checks title, text and details and also that there was a single
    // box.
    EXPECT_EQ(boxes, refused);
    EXPECT_FALSE(shown.rowInUse());
    EXPECT_FALSE(shown.content->connector->isEnabled());
    EXPECT_FALSE(shown.content->loopback->isEnabled());
    // The status line has room for the first line of the reason. Without a line break find gives
    // npos and substr takes the whole text.
    EXPECT_TRUE(shown.content->portStatus->text().contains(QString::fromStdString(reason.substr(0, reason.find('\n')))))
        << shown.content->portStatus->text().toStdString();
    QTest::qWait(100); // ten reads' time
    EXPECT_EQ(boxes.size(), 1u) << "a refused row is not tried again until it is chosen";
    // Neither the attempt made for the text above nor the window's own got as far as opening the
    // port.
    EXPECT_EQ(ports.record().opened, 0);

    // Choosing the free row must bring the window back to use without a restart: one port opened,
    // the views enabled and no second box.
    shown.portItems[1]->trigger();
    EXPECT_EQ(shown.rowInUse(), std::size_t{1});
    EXPECT_TRUE(shown.content->connector->isEnabled());
    EXPECT_EQ(ports.record().opened, 1);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(shown.content->portStatus->text().startsWith(QStringLiteral("LPT2 @278:")));
}
} // namespace
