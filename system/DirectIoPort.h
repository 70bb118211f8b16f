// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortBus.h"

#include <cstdint>

// The last I/O address that direct port I/O reaches (ioperm grants no port above it).
inline constexpr std::uint16_t DirectIoLastAddress = 0x3FF;

// The three registers from base reached by direct port I/O (x86 Linux: ioperm,
// inb, outb), granted for the life of the object. The data lines stay driven: bit 5
// of every control write is cleared before it reaches the port.
class DirectIoPort final : public PortBus {
public:
    // Throws PortAccessFault where the kernel refuses the ports (no CAP_SYS_RAWIO,
    // lockdown, a kernel without port I/O, a machine that is not x86).
    explicit DirectIoPort(std::uint16_t base);
    ~DirectIoPort() override;
    DirectIoPort(const DirectIoPort&) = delete;
    DirectIoPort& operator=(const DirectIoPort&) = delete;

    void out(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t in(std::uint16_t address) override;

private:
    void checkAddress(std::uint16_t address) const;
    std::uint16_t base;
};

// Whether this process may have the three ports from base: 0 where the kernel grants
// them (the grant is dropped again at once; no port is read or written), else the
// errno of the refusal (ENOSYS: the kernel or the machine has no port I/O).
int ProbeDirectIo(std::uint16_t base);
