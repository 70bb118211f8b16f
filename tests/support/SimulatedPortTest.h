// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/InstalledBus.h"
#include "hardware/SimulatedBus.h"
#include "tests/support/HardwareState.h"

#include <gtest/gtest.h>

// A test on a simulated port: the bus behind PortOut and PortIn for the test's
// life, and the hardware layer's state as at the start before and after it.
class SimulatedPortTest : public ::testing::Test {
protected:
    SimulatedPortTest() { ResetHardwareState(); }
    ~SimulatedPortTest() override { ResetHardwareState(); }

    InstalledBus<SimulatedBus> installed;
    SimulatedBus& bus = installed.bus;
};
