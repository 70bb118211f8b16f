// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PortLeaving.h"

#include "hardware/PortSet.h"

#include <exception>

// Resets the lines while the port is still held, and keeps a fault back until release has run.
void LeavePort(const PortRelease& release)
{
    std::exception_ptr fault;
    try {
        ResetLines();
    } catch (...) {
        fault = std::current_exception();
    }
    if (release)
        release();
    if (fault)
        std::rethrow_exception(fault);
}
