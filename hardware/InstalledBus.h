// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortIo.h"

#include <utility>

// A bus of its own behind PortOut and PortIn for the life of the object; the bus that
// was installed before is installed again when it ends.
template <typename Bus>
class InstalledBus {
public:
    template <typename... Arguments>
    explicit InstalledBus(Arguments&&... arguments) : bus(std::forward<Arguments>(arguments)...)
    {
    }

    Bus bus;

private:
    ScopedPortBus installed{&bus};
};
