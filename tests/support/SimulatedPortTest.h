#pragma once

#include "hardware/InstalledBus.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/SimulatedBus.h"

#include <gtest/gtest.h>

// A test on a simulated port: the bus behind PortOut and PortIn for the test's
// life, and port row 1 selected again afterwards.
class SimulatedPortTest : public ::testing::Test {
protected:
    ~SimulatedPortTest() override { SetPortSet(TableRow(1).base); }

    InstalledBus<SimulatedBus> installed;
    SimulatedBus& bus = installed.bus;
};
