// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"

#include <cstdint>
#include <functional>

// Reads the control register as the port itself holds it, all eight bits, whatever
// the bus in use shows of it.
using ControlRegisterReader = std::function<std::uint8_t()>;

// Selects the port row and walks one pass of the steps' port actions on it through
// the installed bus (ResetLines, data writes and reads, the four shifts, the control
// line changes, ReadStatusByte). After every step it checks the data register, the
// control lines as the bus shows them and as the port holds them (bit 5 never set),
// and the byte a step shows; before and after the pass, that the data lines are
// driven: every byte written reads back.
void CheckPortLines(const PortRow& row, const ControlRegisterReader& portControl);
