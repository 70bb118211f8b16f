// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Fault.h"
#include "hardware/InstalledBus.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/SimulatedBus.h"
#include "tests/support/SimulatedPortTest.h"

#include <gtest/gtest.h>

namespace {
using Kind = SimulatedBus::Access::Kind;

class PortSetTest : public SimulatedPortTest {};

TEST_F(PortSetTest, EachRowAddressesItsThreeRegistersAndResetsThem)
{
    const struct {
        int row;
        std::uint16_t base;
    } rows[] = {{1, 0x378}, {2, 0x278}, {3, 0x3BC}, {4, 0x2BC}};
    for (const auto& [row, base] : rows) {
        SCOPED_TRACE(row);
        bus.clearAccesses();
        SetPortSet(TableRow(row).base);
        EXPECT_EQ(PortSet.DataPort, base);
        EXPECT_EQ(PortSet.StatusPort, base + 1);
        EXPECT_EQ(PortSet.ControlPort, base + 2);
        ResetLines();
        const std::vector<SimulatedBus::Access> expected{{Kind::Out, base, 0x00},
                                                         {Kind::Out, static_cast<std::uint16_t>(base + 2), 0xFF}};
        EXPECT_EQ(bus.accesses(), expected);
    }
}

TEST_F(PortSetTest, LineChangesReadTheRegisterAnewEveryTime)
{
    bus.out(0x378, 0x81);
    bus.clearAccesses();
    SetPortBits(0x378, 0x20);
    bus.out(0x378, 0x01); // changed behind the program's back: no copy may hide it
    ClearPortBits(0x378, 0x01);
    const std::vector<SimulatedBus::Access> expected{
        {Kind::In, 0x378, 0x81}, {Kind::Out, 0x378, 0xA1}, {Kind::Out, 0x378, 0x01},
        {Kind::In, 0x378, 0x01}, {Kind::Out, 0x378, 0x00}};
    EXPECT_EQ(bus.accesses(), expected);
}

TEST(InstalledBus, GivesBackTheBusItReplacedWhenItEnds)
{
    InstalledBus<SimulatedBus> outer;
    {
        InstalledBus<SimulatedBus> inner;
        PortOut(0x378, 0x01);
        EXPECT_EQ(inner.bus.accesses().size(), 1u);
    }
    PortOut(0x378, 0x02);
    const std::vector<SimulatedBus::Access> expected{{Kind::Out, 0x378, 0x02}};
    EXPECT_EQ(outer.bus.accesses(), expected);
}

TEST(SimulatedBus, WithRecordingOffItStillHoldsAndAnswersButRecordsNothing)
{
    InstalledBus<SimulatedBus> port;
    PortOut(0x378, 0x11);
    port.bus.setRecording(false);
    PortOut(0x378, 0x22);
    port.bus.setStatusSource([](std::uint16_t) { return std::uint8_t{0x5F}; });
    EXPECT_EQ(PortIn(0x378), 0x22);
    EXPECT_EQ(PortIn(0x379), 0x5F);
    const std::vector<SimulatedBus::Access> beforeTurnedOff{{Kind::Out, 0x378, 0x11}};
    EXPECT_EQ(port.bus.accesses(), beforeTurnedOff);
    port.bus.setRecording(true);
    PortIn(0x37A);
    EXPECT_EQ(port.bus.accesses().size(), 2u);
}

TEST(PortIoWithoutBus, EveryAccessIsRefused)
{
    const ScopedPortBus noBus(nullptr);
    try {
        PortOut(0x378, 0);
        FAIL() << "no fault";
    } catch (const PortAccessFault& fault) {
        EXPECT_STREQ(fault.what(), "Privilegierte Anweisung");
    }
    EXPECT_THROW(PortIn(0x379), PortAccessFault);
}
} // namespace
