// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/SimulatedDevice.h"
#include "hardware/PortIo.h"
#include "hardware/SimulatedBus.h"
#include "pins/PinsWindow.h"
#include "tests/support/RecordingBus.h"
#include "tests/support/WindowFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class PinButton;

// velmora-pins' window on a simulated port, with a device of the catalog on LPT1 (or
// a status byte that the test sets), every access and error box recorded and the times
// it gave the port back noted. The hardware layer's state starts and ends as at
// program start.
class PinsWindowFixture : public ::testing::Test {
protected:
    PinsWindowFixture();
    ~PinsWindowFixture() override;

    // The device of the catalog on LPT1; the status byte that the test sets where empty.
    void attach(const std::string& device);
    // Creates the window on the rows and shows it; returns once the first row is in use
    // or refused.
    PinsWindow& show(const PortRows& rows = PortTable(), std::size_t first = 0);
    // Runs the event loop until the window has read the status register once more.
    void waitForRead();
    // The connector picture's button of the pin.
    PinButton& pin(int number) const;
    // The accesses to the port that the bus has recorded since the last call.
    std::vector<RecordingBus::Access> newAccesses();

    SimulatedBus bus;
    RecordingBus recording{bus};
    ScopedPortBus installedBus{&recording};
    std::uint8_t status = 0x7F; // what the status register reads without a device
    std::unique_ptr<SimulatedDevice> device;
    std::vector<ShownBox> boxes;
    ScopedErrorBoxHandler recordedBoxes{[this](const QString& caption, const QString& text, const QString& details) {
        boxes.push_back({caption, text, details});
    }};
    // How many accesses had been recorded each time the window gave the port back.
    std::vector<std::size_t> releasedAt;
    std::unique_ptr<PinsWindow> window;

private:
    std::size_t seenAccesses = 0;
};
