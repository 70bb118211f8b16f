// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/ShiftChains.h"

// The hardware layer's program-wide state as a start of the program finds it: PortSet
// on row 1, the chain values 0. Fixtures set it before and after each test, so that no
// test sees what another one left.
inline void ResetHardwareState()
{
    SetPortSet(TableRow(1).base);
    HighChainValue = 0;
    LowChainValue = 0;
}
