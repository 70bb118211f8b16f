// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving the port: closing the window and SIGINT, SIGTERM and SIGHUP in the middle of
// a blinking pattern leave data 00 and control FF written last, and the port given back;
// on a simulated bus whose every access the test sees, and through the system's bus to
// a stand-in ppdev port.
#include "desktop/ConnectorPicture.h"
#include "desktop/PinButton.h"
#include "device/DeviceCatalog.h"
#include "hardware/PortIo.h"
#include "hardware/SimulatedBus.h"
#include "pins/ConnectorPanel.h"
#include "pins/PatternsView.h"
#include "pins/PinsApplication.h"
#include "pins/PinsContent.h"
#include "system/SystemPortBus.h"
#include "tests/support/DeviceBehindPpdev.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/HardwareState.h"
#include "tests/support/RecordingBus.h"
#include "ui/MessageBoxes.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

namespace {
using Kind = RecordingBus::Access::Kind;

constexpr std::uint16_t Data = 0x378;
constexpr std::uint16_t Control = 0x37A;

// Starts INIT (pin 16) blinking at 10 Hz and waits until the window has shown it turn
// round twice.
void StartBlinking(PinsWindow& window)
{
    PatternsView& patterns = *window.content->patterns;
    patterns.kindBox->setCurrentText(QStringLiteral("One output blinking"));
    patterns.pinBox->setCurrentIndex(patterns.pinBox->findData(16));
    patterns.rateBox->setValue(10.0);
    QTest::mouseClick(patterns.startButton, Qt::LeftButton);
    const PinButton& init = *window.content->connector->picture->pin(16);
    bool shown = init.isHigh();
    int turns = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            turns += init.isHigh() != shown;
            shown = init.isHigh();
            return turns >= 2;
        },
        5000))
        << "INIT does not blink";
    ASSERT_TRUE(window.runner.isRunning());
}

// The hardware layer's state as at program start, before and after each test; every
// error box recorded, none shown (a modal box would wait for a user).
class LeavingFixture : public ::testing::Test {
protected:
    LeavingFixture() { ResetHardwareState(); }
    ~LeavingFixture() override { ResetHardwareState(); }

    std::vector<QString> boxes;
    ScopedErrorBoxHandler recordedBoxes{
        [this](const QString&, const QString& text, const QString& details) { boxes.push_back(text + ' ' + details); }};
};

class PinsLeavingTest : public LeavingFixture {
protected:

    int controlWrites() const
    {
        int count = 0;
        for (const RecordingBus::Access& access : recording.accesses())
            count += access.kind == Kind::Out && access.address == Control;
        return count;
    }

    // The accesses from the last write of data 00 on: the reset and what came after it.
    std::vector<RecordingBus::Access> fromTheLastReset() const
    {
        const auto& accesses = recording.accesses();
        for (auto access = accesses.rbegin(); access != accesses.rend(); ++access)
            if (access->kind == Kind::Out && access->address == Data && access->value == 0x00)
                return {std::prev(access.base()), accesses.end()};
        return {};
    }

    // The window on LPT1 of the bus with a plug on it, shown and blinking.
    PinsApplication& blinking()
    {
        pins = std::make_unique<PinsApplication>(PortTable(), 0, [this] { releasedAt.push_back(recording.accesses().size()); });
        pins->window.show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return pins->window.rowInUse().has_value(); }, 5000));
        StartBlinking(pins->window);
        return *pins;
    }

    void expectLeftResetAndGivenBack() const
    {
        const std::vector<RecordingBus::Access> reset{{Kind::Out, Data, 0x00}, {Kind::Out, Control, 0xFF}};
        EXPECT_EQ(fromTheLastReset(), reset) << "the reset is the last the port sees";
        EXPECT_EQ(releasedAt, std::vector<std::size_t>{recording.accesses().size()}) << "given back once, after the reset";
        EXPECT_FALSE(pins->window.rowInUse());
        EXPECT_TRUE(boxes.empty());
    }

    SimulatedBus bus;
    RecordingBus recording{bus};
    ScopedPortBus installed{&recording};
    std::unique_ptr<SimulatedDevice> plug = AttachCatalogDevice("norton", bus, 0x378);
    std::vector<std::size_t> releasedAt;
    std::unique_ptr<PinsApplication> pins;
};

TEST_F(PinsLeavingTest, ASignalInTheMiddleOfABlinkLeavesThePortResetAndGivenBackAndEndsTheProgram)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        recording.clear();
        releasedAt.clear();
        PinsApplication& app = blinking();
        raise(signalNumber);
        EXPECT_EQ(app.exec(), 128 + signalNumber) << "signal " << signalNumber;
        expectLeftResetAndGivenBack();
        const int writes = controlWrites();
        QTest::qWait(250);
        EXPECT_EQ(controlWrites(), writes) << "the pattern stopped";
        pins.reset();
    }
}

TEST_F(PinsLeavingTest, ClosingTheWindowInTheMiddleOfABlinkLeavesThePortResetAndGivenBack)
{
    PinsApplication& app = blinking();
    EXPECT_TRUE(app.window.close());
    expectLeftResetAndGivenBack();
}

TEST_F(PinsLeavingTest, TheSignalHandlersAreGivenBackWithTheWindow)
{
    struct sigaction before {};
    sigaction(SIGTERM, nullptr, &before);
    {
        PinsApplication app(PortTable(), 0, {});
        struct sigaction during {};
        sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after {};
    sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

class PinsLeavingThroughPpdevTest : public LeavingFixture {};

TEST_F(PinsLeavingThroughPpdevTest, SigtermInTheMiddleOfABlinkLeavesTheKernelsPortResetAndReleased)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, "888\t1912\n");
    tree.addNode(0);
    DeviceBehindPpdev ports("norton");
    SystemPortBus system(PortTable(), tree.sources([](std::uint16_t) { return EPERM; }), ports.openers());
    const ScopedPortBus installed(&system);
    PinsApplication app(PortTable(), 0, [&system] { system.release(); });
    app.window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.window.rowInUse().has_value(); }, 5000));
    StartBlinking(app.window);
    raise(SIGTERM);
    EXPECT_EQ(app.exec(), 128 + SIGTERM);
    EXPECT_EQ(ports.record().opened, 1);
    EXPECT_EQ(ports.record().released, 1) << "the claim is released";
    EXPECT_EQ(ports.record().data, 0x00);
    EXPECT_EQ(ports.record().control, 0x0F) << "control FF as ppdev keeps it: its four pin bits";
    EXPECT_TRUE(boxes.empty());
}
} // namespace
