// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Byte access to I/O port addresses. PortOut and PortIn reach the hardware only
// through the bus that is installed with UsePortBus.
class PortBus {
public:
    virtual ~PortBus() = default;
    virtual void out(std::uint16_t address, std::uint8_t value) = 0;
    virtual std::uint8_t in(std::uint16_t address) = 0;
};
