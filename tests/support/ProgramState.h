// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sequence/Sequence.h"
#include "tests/support/HardwareState.h"

// All of the program-wide state as a start of the program finds it: the hardware
// layer's, Step and MarkerLine 0, and no step texts. Fixtures set it before and after
// each test, so that no test sees what another one left.
inline void ResetProgramState()
{
    ResetHardwareState();
    Step = 0;
    MarkerLine = 0;
    FreeStepTexts();
}
