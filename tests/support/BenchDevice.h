// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/BenchCommands.h"
#include "tests/support/CatalogDevice.h"

#include <functional>

// What stands behind the test bench's port: nothing on its lines, and an ear for the
// bench commands in its data writes (BenchCommands.h), each handed on as it arrives.
// Writes outside a command, and a byte after the lead that is no command, are left
// alone.
class BenchDevice final : public StandInDevice {
public:
    using Listener = std::function<void(const BenchCommand& command)>;

    BenchDevice(SimulatedBus& bus, std::uint16_t base, Listener listener);

    std::string description() const override { return "the test bench's ear"; }
    std::string state() const override { return ""; }
    std::vector<std::string> dataChanged(std::uint8_t before, std::uint8_t after) override;

private:
    CatalogDevice nothing;
    Listener listener;
    bool afterLead = false;
};
