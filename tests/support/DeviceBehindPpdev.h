// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/SystemPortBus.h"

#include <cstdint>
#include <string>

// Openers for SystemPortBus whose ppdev ports have a device of the catalog behind them,
// attached at the row's base of a simulated bus of their own: each port answers as the
// kernel's ppdev does (the control register keeps bits 0 to 3 alone, so bit 5 never
// reaches the port), and notes when it is opened and given back and what its registers
// held then. Direct I/O is refused.
class DeviceBehindPpdev {
public:
    struct Record {
        int opened = 0;
        int released = 0;
        int accesses = 0;
        std::uint8_t data = 0;    // the registers as the last port given back left them
        std::uint8_t control = 0;
    };

    explicit DeviceBehindPpdev(std::string device) : device(std::move(device)) {}

    PortOpeners openers();
    const Record& record() const { return noted; }

private:
    std::string device;
    Record noted;
};
