// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Fault.h"
#include "hardware/PortIo.h"
#include "sequence/Sequence.h"
#include "tests/support/ProgramState.h"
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
    explicit SwitchedBus(PortBus& inner) : inner(inner) {}
    void out(std::uint16_t address, std::uint8_t value) override
    {
        // Counted before the refusal is thrown, so that refused accesses show up in the count too.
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
    // Refuses from the start, so a window shown without further setup meets the fault during its
    // own start.
    bool refusing = true;
    int attempts = 0;

private:
    // Borrowed, not owned: the inner bus has to outlive this one.
    PortBus& inner;
};

TEST(FaultReportTest, FullStopIsAddedOnlyAfterACharacterSortingAfterIt)
{
    // The last character decides. "/" is 0x2F, just after the full stop's 0x2E, and gets one; "-"
    // (0x2D) and ")" (0x29) come before it and get none. A message already ending in a stop is not
    // doubled, an empty one stays empty, and a letter outside ASCII counts as sorting after.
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

class PortRefusedTest : public WindowFixture {
protected:
    // The order of these two members matters: the switch has to exist before its address is
    // installed, and it is destroyed only after the installation has been undone.
    SwitchedBus switched{bus};
    ScopedPortBus installed{&switched};
};

TEST_F(PortRefusedTest, RefusalAtStartIsReportedAndTheStartGoesOn)
{
    // Reported at once; then the step file is looked at as on a port that works.
    const ShownBox refusal{"Velmora", "Privilegierte Anweisung.", {}};
    const ShownBox missingFile{"Fehler",
                               "The file text.txt does not exists!\rI can not display messages for you.\r"
                               "Sorry. Close the programm please.",
                               {}};
    // Both rounds run in one test, so each first resets the program state and the recorded boxes.
    // The round without a file also has to delete the one that the round before it wrote.
    for (const bool withStepFile : {true, false}) {
        SCOPED_TRACE(withStepFile);
        ResetProgramState();
        boxes.clear();
        if (withStepFile)
            writeStepFile("#1\nOne\nFirst line\n#2\nTwo\n#3\n");
        else
            QFile::remove("text.txt");
        show();
        const std::vector<ShownBox> expected =
            withStepFile ? std::vector<ShownBox>{refusal} : std::vector<ShownBox>{refusal, missingFile};
        // Compares the order as well: the refusal is reported before the missing file.
        EXPECT_EQ(boxes, expected);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(StepTexts.has_value(), withStepFile);
        EXPECT_EQ(window->Panel1->caption(), "1");
        EXPECT_EQ(window->Panel2->caption(), withStepFile ? "One" : "");
        EXPECT_EQ(description(), withStepFile ? QStringList{"First line"} : QStringList{});
        EXPECT_TRUE(window->LPT11->isChecked());
        closeWindow();
    }
}

TEST_F(PortRefusedTest, NextEventTriesThePortAgain)
{
    writeStepFile("#1\nOne\n#2\nTwo\n#3\n");
    show();
    // The start has already made refused attempts, so only growth beyond this count shows that the
    // menu item reached the port.
    const int attemptsAtStart = switched.attempts;
    window->LPT21->trigger();
    EXPECT_GT(switched.attempts, attemptsAtStart);
    // One box from the start and one from the menu item.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, "Privilegierte Anweisung.");
    EXPECT_EQ(Step, 1); // the restart ended at the refused reset, before Step was set back

    // Once the port works, choosing a port adds no third box, and the values arrive in the
    // simulated port behind the switch: at LPT1's address 0x378 and at 0x37A, two above it.
    switched.refusing = false;
    window->LPT11->trigger();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(bus.registerValue(0x378), 0x00);
    EXPECT_EQ(bus.registerValue(0x37A), 0xFF);
    EXPECT_EQ(window->Panel1->caption(), "1");
}
} // namespace
