// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Gives the port that the bus holds back to the system (a ppdev claim is released);
// empty where the bus holds nothing of the system's (a simulated port).
using PortRelease = std::function<void()>;

// Leaves the selected port (PortSet) as velmora-pins leaves a port it has used: its
// lines in the reset state (ResetLines), then given back through release, also where
// the reset fails. Throws the reset's fault once the port has been given back.
void LeavePort(const PortRelease& release);
