// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortBus.h"
#include "hardware/SimulatedBus.h"
#include "system/SystemPortBus.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Ports that stand in for what the system bus opens: each reads back what was written
// (a SimulatedBus inside) and notes in one shared log which way it was opened ("ppdev
// /dev/parport2" or "direct 378"), every access it answers, and when it is given back.
class RecordingPorts {
public:
    struct Entry {
        std::string port; // how the port was opened
        enum class Kind { Opened, Out, In, Released } kind;
        std::uint16_t address = 0;
        std::uint8_t value = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
        friend void PrintTo(const Entry& entry, std::ostream* out);
    };

    // Openers for SystemPortBus that make such ports. Direct I/O is refused, as
    // ioperm refuses it, unless granted.
    PortOpeners openers();
    bool directIoGranted = true;
    // A card that is pulled: the port opened next answers failAt - 1 accesses, and from
    // its failAt-th on fails as ppdev does once its port has gone (ENODEV). A port
    // opened after that works again.
    int failAt = 0;

    const std::vector<Entry>& log() const { return entries; }
    // The ways of the ports that have been opened, in order.
    std::vector<std::string> opened() const;

private:
    std::vector<Entry> entries;
};
