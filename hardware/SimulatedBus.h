// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortBus.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// A port with nothing behind it but memory: every register reads back all eight
// bits last written to it (0 before the first write), except the status register of
// each port of the port table, and of the port of a device at a base of its own (a
// card's, 0xD010), which reads what the status source says. It keeps no record of the
// accesses: a program runs on it for as long as it likes in the memory of its
// registers alone.
class SimulatedBus final : public PortBus {
public:
    // Gives the byte a read of a status register returns; called once per read.
    using StatusSource = std::function<std::uint8_t(std::uint16_t statusAddress)>;
    // Told of every write after the register holds the new value.
    using WriteObserver = std::function<void(std::uint16_t address, std::uint8_t value)>;

    void out(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t in(std::uint16_t address) override;

    // The source answers the status registers of the port table's ports, and of the
    // port at devicePort where one is given; nullptr: they read back as memory again.
    void setStatusSource(StatusSource source, std::optional<std::uint16_t> devicePort = std::nullopt);
    // Status reads return these bytes in turn; the last one repeats.
    void scriptStatus(std::vector<std::uint8_t> bytes);
    void setWriteObserver(WriteObserver observer);

    // The register's content as last written (0 before the first write), without an
    // access: the status source is not asked.
    std::uint8_t registerValue(std::uint16_t address) const;

private:
    bool isStatusRegister(std::uint16_t address) const;

    std::map<std::uint16_t, std::uint8_t> registers;
    StatusSource statusSource;
    std::optional<std::uint16_t> devicePort;
    WriteObserver writeObserver;
};
