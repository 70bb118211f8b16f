// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// How a program holds and leaves the port of the menu row named caption, as the guest
// sees it from outside that program: the kernel's holder of the port (its
// devices/active), and the port's registers read behind the kernel's driver (direct
// I/O), without a claim, which would put the driver's own control lines on the port.

// While the program uses the port: the kernel's port of the row is claimed.
void CheckPortClaimed(const std::string& caption);
// Once the program has ended: the port is free ("none"), its data register holds 00
// and its control register the lines that ResetLines leaves (0F), the data lines
// driven (bit 5 clear).
void CheckPortLeftReset(const std::string& caption);
