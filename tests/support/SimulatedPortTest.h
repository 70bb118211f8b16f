// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortIo.h"
#include "hardware/SimulatedBus.h"
#include "tests/support/HardwareState.h"
#include "tests/support/RecordingBus.h"

#include <gtest/gtest.h>

// A test on a simulated port whose every access through PortOut and PortIn is
// recorded, for the test's life, and the hardware layer's state as at the start
// before and after it. Writes straight to bus set registers up unrecorded.
class SimulatedPortTest : public ::testing::Test {
protected:
    SimulatedPortTest() { ResetHardwareState(); }
    ~SimulatedPortTest() override { ResetHardwareState(); }

    SimulatedBus bus;
    RecordingBus recording{bus};
    ScopedPortBus installed{&recording};
};
