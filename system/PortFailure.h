// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/Fault.h"

#include <cerrno>
#include <string>

// The system refused a request to a port that it had let the program open, with the
// errno of the refusal: the port bus closes the port then, and tells a port that has
// gone (a card pulled, its driver unloaded) from one that failed.
class PortFailure : public PortAccessFault {
public:
    PortFailure(int error, std::string reason) : PortAccessFault(std::move(reason)), code(error) {}

    int error() const { return code; }
    // No device answers any more: ppdev's answer once the port's driver has let it go.
    bool portGone() const { return code == ENODEV || code == ENXIO; }

private:
    int code;
};
