// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Fault.h"
#include "hardware/InstalledBus.h"
#include "hardware/PortSet.h"
#include "pins/PortLeaving.h"
#include "tests/support/HardwareState.h"
#include "tests/support/RefusingBus.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace {
using Access = RecordingBus::Access;
using Kind = Access::Kind;

// Checks that LeavePort resets the data register, then the control register, and calls the release
// it is given exactly once afterwards, even where the port refuses one of the two writes. A
// RefusingBus installed as the port bus records the accesses that got through, and the port set
// chosen before the call decides their addresses.
const Access DataReset{Kind::Out, 0x378, 0x00};
const Access ControlReset{Kind::Out, 0x37A, 0xFF};

class PortLeavingTest : public ::testing::Test {
protected:
    PortLeavingTest() { ResetHardwareState(); }
    ~PortLeavingTest() override { ResetHardwareState(); }
};

TEST_F(PortLeavingTest, ThePortIsGivenBackOnceAfterItsResetAlsoWhereTheResetIsRefused)
{
    const struct {
        int refused;                 // the access of the reset that the port refuses (0: none)
        std::vector<Access> written; // what reached the port before it was given back
    } cases[] = {
        {0, {DataReset, ControlReset}},
        {1, {}},
        {2, {DataReset}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        InstalledBus<RefusingBus> port(c.refused);
        SetPortSet(0x378);
        std::vector<std::size_t> releasedAfter;
        // The release notes how many accesses had reached the port when it was called. One vector
        // so shows both how often it ran and that it ran last: with access 2 refused it must be
        // exactly {1}.
        const auto leave = [&] { LeavePort([&] { releasedAfter.push_back(port.bus.recording.accesses().size()); }); };
        if (c.refused == 0)
            EXPECT_NO_THROW(leave());
        else
            EXPECT_THROW(leave(), PortAccessFault) << "the reset's fault reaches the caller";
        EXPECT_EQ(port.bus.recording.accesses(), c.written);
        EXPECT_EQ(releasedAfter, std::vector<std::size_t>{c.written.size()});
    }
}

TEST_F(PortLeavingTest, WithoutAReleaseThePortIsResetAlone)
{
    InstalledBus<RefusingBus> port(0);
    SetPortSet(0x378);
    LeavePort({});
    EXPECT_EQ(port.bus.recording.accesses(), (std::vector<Access>{DataReset, ControlReset}));
}
} // namespace
