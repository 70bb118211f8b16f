// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Fault.h"
#include "hardware/InstalledBus.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/SimulatedBus.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/SimulatedPortTest.h"

#include <gtest/gtest.h>

namespace {
using Access = RecordingBus::Access;
using Kind = Access::Kind;

class PortSetTest : public SimulatedPortTest {};

TEST_F(PortSetTest, EachRowAddressesItsThreeRegistersAndResetsThem)
{
    const struct {
        int row;
        std::uint16_t base;
    } rows[] = {{1, 0x378}, {2, 0x278}, {3, 0x3BC}, {4, 0x2BC}};
    for (const auto& [row, base] : rows) {
        SCOPED_TRACE(row);
        // Emptied for each row, so the list compared below holds the two writes of this row's
        // ResetLines and nothing from the row before.
        recording.clear();
        SetPortSet(TableRow(row).base);
        EXPECT_EQ(PortSet.DataPort, base);
        EXPECT_EQ(PortSet.StatusPort, base + 1);
        EXPECT_EQ(PortSet.ControlPort, base + 2);
        ResetLines();
        // The order counts: the data register gets 0x00 first, then the control register 0xFF, and
        // the status register is not touched. For row 1 that is 0x378, then 0x37A.
        const std::vector<Access> expected{{Kind::Out, base, 0x00},
                                           {Kind::Out, static_cast<std::uint16_t>(base + 2), 0xFF}};
        EXPECT_EQ(recording.accesses(), expected);
    }
}

TEST_F(PortSetTest, LineChangesReadTheRegisterAnewEveryTime)
{
    // Written straight to the simulated bus, past the recorder, so neither this write nor the one
    // below appears in the expected list.
    bus.out(0x378, 0x81);
    SetPortBits(0x378, 0x20);
    bus.out(0x378, 0x01); // changed behind the program's back: no copy may hide it
    ClearPortBits(0x378, 0x01);
    // 0x81 | 0x20 gives 0xA1. The second read must then find 0x01, and clearing bit 0 leaves 0x00;
    // a remembered 0xA1 would have led to a write of 0xA0.
    const std::vector<Access> expected{
        {Kind::In, 0x378, 0x81}, {Kind::Out, 0x378, 0xA1}, {Kind::In, 0x378, 0x01}, {Kind::Out, 0x378, 0x00}};
    EXPECT_EQ(recording.accesses(), expected);
}

TEST(InstalledBusTest, GivesBackTheBusItReplacedWhenItEnds)
{
    SimulatedBus registers;
    InstalledBus<RecordingBus> outer(registers);
    {
        // Both recorders stand on the same registers, so only their own lists tell which one was
        // installed. The inner one must end first for the outer to take over again.
        InstalledBus<RecordingBus> inner(registers);
        PortOut(0x378, 0x01);
        EXPECT_EQ(inner.bus.accesses(), (std::vector<Access>{{Kind::Out, 0x378, 0x01}}));
    }
    PortOut(0x378, 0x02);
    // The list holds 0x02 alone: the write made while the inner bus was installed did not pass
    // through the outer one.
    EXPECT_EQ(outer.bus.accesses(), (std::vector<Access>{{Kind::Out, 0x378, 0x02}}));
}

TEST(PortIoTest, EveryAccessIsRefusedWithoutABus)
{
    const ScopedPortBus noBus(nullptr);
    // Caught by hand because the text of the fault is checked too, which EXPECT_THROW alone would
    // not do.
    try {
        PortOut(0x378, 0);
        FAIL() << "no fault";
    } catch (const PortAccessFault& fault) {
        EXPECT_STREQ(fault.what(), "Privilegierte Anweisung");
    }
    EXPECT_THROW(PortIn(0x379), PortAccessFault);
}
} // namespace
