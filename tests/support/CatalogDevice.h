// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/SimulatedDevice.h"
#include "tests/support/StandInDevice.h"

#include <cstdint>
#include <memory>
#include <string>

class SimulatedBus;

// A device of the device catalog (nothing, a loopback plug with or without a broken
// wire) in a port of the stand-in. The log's snapshots give the levels of its five
// input pins.
class CatalogDevice final : public StandInDevice {
public:
    // std::invalid_argument for a name the catalog does not hold.
    CatalogDevice(const std::string& name, SimulatedBus& bus, std::uint16_t base);

    std::string description() const override { return caption; }
    std::string state() const override;
    std::vector<std::string> dataChanged(std::uint8_t, std::uint8_t) override { return {}; }

private:
    std::string caption;
    std::unique_ptr<SimulatedDevice> device;
};
