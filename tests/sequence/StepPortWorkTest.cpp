// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "sequence/StepPortWork.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/SimulatedPortTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {
using Access = RecordingBus::Access;
using Kind = Access::Kind;

class StepPortWorkTest : public SimulatedPortTest {};

// LPT3, so that an address fixed in a step's work shows.
constexpr std::uint16_t Data = 0x3BC;
constexpr std::uint16_t Control = 0x3BE;

// What comes after the accesses that a case lists, covered by the tests of the
// transfer: nothing, a status read, or a shift into a chain.
enum class Then { Nothing, StatusRead, Shift };

struct StepCase {
    std::int32_t step;
    std::uint8_t controlBefore;
    std::vector<Access> accesses; // in order, with the values the registers give
    Then then;
    std::optional<std::uint8_t> shown;
    bool endsPass;
};

// Every step's port work from registers that a reset does not leave (data 0x5A, the
// control register as given), so that a write of a fixed value, a read-modify-write
// and a copy of a register kept by the program all show apart; the status lines show
// 0x10 and then 0x80, the halves 0xA and 0x0.
const StepCase Steps[] = {
    {-1, 0x35, {}, Then::Nothing, std::nullopt, false},
    {0, 0x35, {}, Then::Nothing, std::nullopt, false},
    {1, 0x35, {}, Then::Nothing, std::nullopt, false},
    {2, 0x35, {{Kind::Out, Data, 0xF0}}, Then::Nothing, std::nullopt, false},
    {3, 0x35, {{Kind::Out, Data, 0x0F}}, Then::Nothing, std::nullopt, false},
    {4, 0x35, {{Kind::In, Data, 0x5A}}, Then::Nothing, 0x5A, false}, // the register read, no copy
    {5, 0x35, {}, Then::Shift, std::nullopt, false},
    {6, 0x35, {}, Then::Shift, std::nullopt, false},
    {7, 0x35, {}, Then::Shift, std::nullopt, false},
    {8, 0x35, {}, Then::Shift, std::nullopt, false},
    {9, 0x35, {}, Then::Nothing, std::nullopt, false},
    // INIT and bits 4 to 7 cleared
    {10, 0x35, {{Kind::In, Control, 0x35}, {Kind::Out, Control, 0x01}}, Then::Nothing, std::nullopt, false},
    // INIT set, then the status byte read
    {11, 0x30, {{Kind::In, Control, 0x30}, {Kind::Out, Control, 0x34}}, Then::StatusRead, 0xA0, false},
    {12, 0x35, {}, Then::Nothing, std::nullopt, false},
    // the STROBE bit cleared, then set at the end of the pass
    {13, 0x31, {{Kind::In, Control, 0x31}, {Kind::Out, Control, 0x30}}, Then::Nothing, std::nullopt, false},
    {14, 0x30, {{Kind::In, Control, 0x30}, {Kind::Out, Control, 0x31}}, Then::Nothing, std::nullopt, true},
    {15, 0x35, {}, Then::Nothing, std::nullopt, false},
    {16, 0x35, {}, Then::Nothing, std::nullopt, false},
    {1000, 0x35, {}, Then::Nothing, std::nullopt, false},
};

TEST_F(StepPortWorkTest, EachStepDoesItsOwnPortWorkAndOnlyItsOwn)
{
    SetPortSet(TableRow(3).base);
    for (const StepCase& c : Steps) {
        SCOPED_TRACE(c.step);
        bus.out(Data, 0x5A);
        bus.out(Control, c.controlBefore);
        bus.scriptStatus({0x10, 0x80});
        recording.clear();

        const StepPortOutcome outcome = DoStepPortWork(c.step);

        EXPECT_EQ(outcome.shown, c.shown);
        EXPECT_EQ(outcome.endsPass, c.endsPass);
        const std::vector<Access>& done = recording.accesses();
        const std::size_t listed = std::min(done.size(), c.accesses.size());
        EXPECT_EQ(std::vector<Access>(done.begin(), done.begin() + static_cast<std::ptrdiff_t>(listed)), c.accesses);
        const std::vector<Access> rest(done.begin() + static_cast<std::ptrdiff_t>(listed), done.end());
        EXPECT_EQ(rest.empty(), c.then == Then::Nothing);
        if (c.then == Then::Shift) {
            EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](const Access& access) { return access.address == Data; }))
                << "a shift works on the data lines alone";
        }
    }
}
} // namespace
