// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortSet.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/WindowFixture.h"
#include "ui/Panel.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace {
// What the status lines show at the two reads of step 11: the upper half 0x7 (PAPER
// END, BUSY pin and ACK high, ERROR set) at the first, the lower half 0x8 (SELECT)
// at the second, so the halves swapped would show "87".
constexpr std::uint8_t StatusWhileInitHigh = 0x68;
constexpr std::uint8_t StatusWhileInitLow = 0x90;

struct AfterStep {
    int step;
    std::uint8_t data;
    std::uint8_t control;
    std::optional<QString> shown;
};

// The registers after each step of one pass from start, on a port that reads back
// all eight bits written.
const AfterStep Pass[] = {
    {1, 0x00, 0xFF, std::nullopt},  {2, 0xF0, 0xFF, std::nullopt},  {3, 0x0F, 0xFF, std::nullopt},
    {4, 0x0F, 0xFF, "0F"},          {5, 0xA0, 0xFF, std::nullopt},  {6, 0x80, 0xFF, std::nullopt},
    {7, 0x0A, 0xFF, std::nullopt},  {8, 0x08, 0xFF, std::nullopt},  {9, 0x08, 0xFF, std::nullopt},
    {10, 0x08, 0x0B, std::nullopt}, {11, 0x08, 0x0B, "78"},         {12, 0x08, 0x0B, std::nullopt},
    {13, 0x08, 0x0A, std::nullopt}, {14, 0x08, 0x0B, std::nullopt},
};

class StepActionsTest : public WindowFixture {
protected:
    StepActionsTest()
    {
        writeStepFile(FullPassStepFile());
        bus.scriptStatus({StatusWhileInitHigh, StatusWhileInitLow});
    }

    void expectStepShown(int step)
    {
        EXPECT_EQ(window->Panel1->caption(), QString::number(step));
        EXPECT_EQ(window->Panel2->caption(), QStringLiteral("Title %1").arg(step));
    }

    void expectResult(const std::optional<QString>& shown)
    {
        EXPECT_EQ(window->P_result->caption(), shown.value_or(QString()));
        EXPECT_EQ(window->P_result->isVisible(), shown.has_value());
        EXPECT_EQ(window->Label1->isVisible(), shown.has_value());
    }

    void expectRegisters(const AfterStep& after)
    {
        EXPECT_EQ(bus.registerValue(PortSet.DataPort), after.data);
        EXPECT_EQ(bus.registerValue(PortSet.ControlPort), after.control);
    }
};

TEST_F(StepActionsTest, OnePassLeavesTheRegistersAndResultsOfEachStepAndEndsWithNextDisabled)
{
    show();
    ASSERT_TRUE(boxes.empty());
    for (const auto& after : Pass) {
        SCOPED_TRACE(after.step);
        if (after.step > 1)
            clickNext();
        expectStepShown(after.step);
        expectRegisters(after);
        expectResult(after.shown);
        EXPECT_EQ(window->BT_next->isEnabled(), after.step < 14);
    }
    EXPECT_TRUE(boxes.empty());
}

// A beginning of a step's port work as the window tells it: the step, how many bus
// accesses came before, and the result on display at that moment.
struct ToldBegin {
    int step;
    std::size_t accessesBefore;
    QString result;
    friend bool operator==(const ToldBegin&, const ToldBegin&) = default;
    friend void PrintTo(const ToldBegin& told, std::ostream* out)
    {
        *out << "step " << told.step << " after " << told.accessesBefore << " accesses, result \""
             << told.result.toStdString() << '"';
    }
};

TEST_F(StepActionsTest, TheWindowTellsEveryStepsPortWorkBeforeItBeginsWithTheResultCleared)
{
    RecordingBus recording(bus);
    const ScopedPortBus recorded(&recording);
    std::vector<ToldBegin> told;
    show(PortTable(), [&](TMain& main) {
        QObject::connect(&main, &TMain::stepPortWorkBegun, [&](int step) {
            told.push_back({step, recording.accesses().size(), main.P_result->caption()});
        });
    });
    std::vector<ToldBegin> expected{{1, 0, QString()}};
    for (int step = 2; step <= 14; ++step) {
        expected.push_back({step, recording.accesses().size(), QString()});
        clickNext();
    }
    // A port selection tells step 1 as its lines are reset (two writes), and its Next
    // action tells step 1 once more.
    const std::size_t beforeSelection = recording.accesses().size();
    window->LPT21->trigger();
    expected.push_back({1, beforeSelection, QString()});
    expected.push_back({1, beforeSelection + 2, QString()});
    EXPECT_EQ(told, expected);
}

TEST_F(StepActionsTest, NextStaysDisabledAfterThePassWhenAPortSelectionShowsStepOneAgain)
{
    show();
    walkTo(14);
    ASSERT_FALSE(window->BT_next->isEnabled());
    for (QAction* item : {window->LPT21, window->LPT11}) {
        SCOPED_TRACE(item->text().toStdString());
        item->trigger();
        expectStepShown(1);
        EXPECT_FALSE(window->BT_next->isEnabled());
        clickNext();
        expectStepShown(1);
    }
    EXPECT_TRUE(boxes.empty());
}
} // namespace
