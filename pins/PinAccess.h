// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PortPins.h"

#include <cstdint>

// The pins of the selected port (PortSet), reached through PortIn and PortOut. A pin's
// level is changed by reading its register and writing it back with the one bit
// changed; a control write never sets bit 5 (it would turn the data lines of a
// bidirectional port into inputs), and clears it where the register held it. Each
// throws the fault of the access that the bus refuses.

// The data, status and control registers, read in that order.
RegisterBytes ReadRegisters();

// The levels of the five input pins (10, 11, 12, 13, 15), from one read of the status
// register; every other pin reads low.
PortLevels ReadInputLevels();

// Sets an output pin to the level; std::invalid_argument for an input or ground pin.
void SetPinLevel(int pin, bool high);

// Puts every output pin at its level in levels at once: the data register is
// written, the control register read and written with its four pin bits replaced.
void DriveOutputs(PortLevels levels);

// The level of a pin, from one read of its register; a ground pin is low, without a
// read.
bool ReadPinLevel(int pin);
