// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/DirectIoPort.h"
#include "system/PpdevPort.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// These tests drive a real parallel port and run only where the environment names one:
//   VELMORA_TEST_PARPORT=/dev/parport0       its ppdev device
//   VELMORA_TEST_DIRECT_IO=0x378             a base address for direct I/O (needs CAP_SYS_RAWIO)
// Nothing may hang on the port's connector while they run: they write every data line.
namespace {
constexpr std::uint16_t Base = 0x378;
constexpr std::uint16_t Data = Base;
constexpr std::uint16_t Control = Base + 2;
constexpr std::uint8_t DataReverse = 0x20;

// A control write with bit 5 set must not turn the data lines into inputs: every
// data pattern reads back as written from the driven lines.
void ExpectDataLinesStayDriven(PortBus& port)
{
    port.out(Control, 0xFF | DataReverse);
    for (const std::uint8_t pattern : {0x00, 0x55, 0xAA, 0xFF, 0x01, 0x80}) {
        SCOPED_TRACE(pattern);
        port.out(Data, pattern);
        EXPECT_EQ(port.in(Data), pattern);
    }
}

TEST(PortHardwareTest, PpdevPortKeepsTheDataLinesDrivenAndReadsTheFourControlLines)
{
    const char* node = std::getenv("VELMORA_TEST_PARPORT");
    if (!node)
        GTEST_SKIP() << "set VELMORA_TEST_PARPORT=/dev/parportN to test a real port";
    PpdevPort port(node, Base);
    ExpectDataLinesStayDriven(port);
    EXPECT_EQ(port.in(Control), 0x0F);
    port.out(Control, 0x24);
    EXPECT_EQ(port.in(Control), 0x04);
}

TEST(PortHardwareTest, DirectIoPortKeepsTheDataLinesDriven)
{
    const char* base = std::getenv("VELMORA_TEST_DIRECT_IO");
    if (!base)
        GTEST_SKIP() << "set VELMORA_TEST_DIRECT_IO=0x378 to test a real port by direct I/O";
    ASSERT_EQ(std::stoul(base, nullptr, 0), Base) << "the test drives the port at 0x378";
    DirectIoPort port(Base);
    ExpectDataLinesStayDriven(port);
}
} // namespace
