/*
 * Checks how a refused port access reaches the user: the wording of the message, a start at which
 * the port refuses, and the recovery once it answers. A switchable bus sits between the program
 * and the fixture's simulated port, so a test can turn refusals off midway and then read the
 * simulated registers to see what got through.
 */
#include "hardware/Fault.h"
#include "hardware/PortIo.h"
#include "sequence/Sequence.h"
#include "tests/support/WindowFixture.h"
#include "ui/FaultReport.h"
#include "ui/Panel.h"

#include <QAction>
#include <QFile>

namespace {
// The simulated port behind a switch: while refusing, every access faults as a
// port that the system guards does.
class SwitchedBus final : public PortBus {
public:
    // Keeps only a reference, so the inner bus must outlive this one.
    explicit SwitchedBus(PortBus& inner) : inner(inner) {}
    void out(std::uint16_t address, std::uint8_t value) override
    {
        // Counted before the refusal, so that refused accesses show up too.
        ++attempts;
        if (refusing)
            throw PortAccessFault();
        inner.out(address, value);
    }
    std::uint8_t in(std::uint16_t address) override
    {
        ++attempts;
        if (refusing)
            throw PortAccessFault();
        return inner.in(address);
    }
    bool refusing = true;
    int attempts = 0;

private:
    PortBus& inner;
};

// The last character is compared with the full stop, 0x2E: "/" (0x2F) and "ö" (0xF6) get one
// added, while ")" (0x29), "-" (0x2D) and the stop itself do not. An empty message stays empty.
TEST(FaultReport, FullStopIsAddedOnlyAfterACharacterSortingAfterIt)
{
    const struct {
        const char* message;
        const char* reported;
    } cases[] = {
        {"Privilegierte Anweisung", "Privilegierte Anweisung."},
        {"Der Index der Liste (2)", "Der Index der Liste (2)"},
        {"Ends with a stop.", "Ends with a stop."},
        {"dash-", "dash-"},
        {"slash/", "slash/."},
        {"", ""},
        {"\xC3\xB6", "\xC3\xB6."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportedMessage(QString::fromUtf8(c.message)), QString::fromUtf8(c.reported)) << c.message;
}

// The order of the members matters: the switch is built before it is installed, and on destruction
// the installation ends while the switch still exists.
class PortRefusedTest : public WindowFixture {
protected:
    SwitchedBus switched{bus};
    ScopedPortBus installed{&switched};
};

TEST_F(PortRefusedTest, RefusalAtStartIsReportedAndTheWindowStillComesUp)
{
    // The step file is never looked at: not loaded when there is one, no missing-file
    // box when there is none.
    for (const bool withStepFile : {true, false}) {
        SCOPED_TRACE(withStepFile);
        // The boxes of the first round would otherwise count in the second, which expects exactly
        // one.
        boxes.clear();
        if (withStepFile)
            writeStepFile("#1\nOne\n#2\nTwo\n#3\n");
        else
            QFile::remove("text.txt");
        show();
        EXPECT_EQ(boxes, (std::vector<ShownBox>{{"Velmora", "Privilegierte Anweisung."}}));
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(StepTexts.has_value());
        EXPECT_EQ(window->Panel1->caption(), "1");
        EXPECT_EQ(window->Panel2->caption(), "");
        EXPECT_TRUE(window->LPT11->isChecked());
        closeWindow();
    }
}

TEST_F(PortRefusedTest, NextEventTriesThePortAgain)
{
    show();
    const int attemptsAtStart = switched.attempts;
    window->LPT21->trigger();
    EXPECT_GT(switched.attempts, attemptsAtStart);
    // Must hold before boxes[1] is read; the first box is the one from the start.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Privilegierte Anweisung.");
    EXPECT_EQ(Step, 1); // the restart ended at the refused reset, before Step was set back

    // With the port answering, the same kind of event adds no box and its writes arrive at the
    // registers of base 0x378.
    switched.refusing = false;
    window->LPT11->trigger();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(bus.registerValue(0x378), 0x00);
    EXPECT_EQ(bus.registerValue(0x37A), 0xFF);
    EXPECT_EQ(window->Panel1->caption(), "1");
}
} // namespace
