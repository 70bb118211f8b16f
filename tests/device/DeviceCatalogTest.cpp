// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/DeviceCatalog.h"
#include "device/LoopbackPlug.h"
#include "hardware/SimulatedBus.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {
// Nothing connected: every input pin high, as the pull-ups hold it.
constexpr std::uint8_t NothingConnected = 0x7F;

TEST(DeviceCatalogTest, EveryDeviceAnswersItsPortAtAnyBaseAndLeavesTheBusAsItWasWhenItGoes)
{
    std::set<std::string> names;
    for (const CatalogEntry& entry : DeviceCatalog()) {
        names.insert(entry.name);
        for (const std::uint16_t base : {0x378, 0xD010}) {
            SCOPED_TRACE(entry.name + " at " + std::to_string(base));
            // Declared before the device, so the bus outlives it even when a check fails; a new
            // one each round keeps register values from carrying over.
            SimulatedBus bus;
            auto device = AttachCatalogDevice(entry.name, bus, base);
            bus.out(base, 0x5A);
            bus.out(base + 2, 0x04);
            EXPECT_EQ(bus.in(base + 1), StatusRegisterFor(device->levels()));
            // The status port of a base the device does not serve must still read as unconnected.
            EXPECT_EQ(bus.in(base == 0x378 ? 0x279 : 0x379), NothingConnected);
            device.reset();
            // With the device gone the port is plain storage again. 0x33 has bit 2 clear, which a
            // status byte made from pin levels never has, so a device still answering would show.
            bus.out(base + 1, 0x33);
            EXPECT_EQ(bus.in(base + 1), 0x33);
        }
    }
    // The programmer, nothing, and two plugs with 15 broken wires each.
    EXPECT_EQ(DeviceCatalog().size(), 2u + 2 * 16);
    // A name used twice would shrink the set, and lookup by name needs each to be unique.
    EXPECT_EQ(names.size(), DeviceCatalog().size());
    SimulatedBus bus;
    for (const char* unknown : {"norton-open-7", "Norton", "", "checkit-crossed-3"}) {
        EXPECT_FALSE(CatalogEntryNamed(unknown)) << unknown;
        EXPECT_THROW(AttachCatalogDevice(unknown, bus, 0x378), std::invalid_argument) << unknown;
    }
}

TEST(LoopbackPlugTest, ABrokenWireIsOneOfThePlugsWires)
{
    SimulatedBus bus;
    // Pin 13 is an input, and this plug has no wire from 1 or 7 to break.
    for (const int output : {1, 7, 13})
        EXPECT_THROW(LoopbackPlug(bus, 0x378, NortonPlugWiring(), BrokenWire{BrokenWire::Kind::Open, output}),
                     std::invalid_argument)
            << output;
}
} // namespace
