// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortBus.h"

#include <cstdint>
#include <filesystem>

// A parallel port reached through its ppdev device node, claimed (shared, not
// exclusive) for the life of the object with the data lines driven forward. It
// answers the three register addresses from base; the data lines stay driven: bit 5
// of a control write never reaches the driver.
class PpdevPort final : public PortBus {
public:
    // Opens and claims the port; throws PortAccessFault where the system refuses.
    // Claiming sleeps while another program holds the port: look at its holder first.
    PpdevPort(const std::filesystem::path& node, std::uint16_t base);
    ~PpdevPort() override;
    PpdevPort(const PpdevPort&) = delete;
    PpdevPort& operator=(const PpdevPort&) = delete;

    void out(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t in(std::uint16_t address) override;

private:
    std::uint16_t base;
    int fd;
};
