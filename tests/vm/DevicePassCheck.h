// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/vm/BenchPort.h"

#include <cstdint>
#include <string>

// One pass of the steps' port work through the kernel's ppdev on the menu row named
// caption, with the host's simulated programmer behind the port presenting the byte
// presented: the checks of a pass (CheckPortLines, step 11 showing that byte), and
// after each step a line "VIEW <row> step=N data=XX control=XX port=XX shown=XX|--"
// with what the step left as the guest saw it, and the bench's mark of the step's end,
// so that the host's log holds the device's view of the same moment.
void CheckPassOnDevice(const std::string& caption, std::uint8_t presented, BenchPort& bench);
