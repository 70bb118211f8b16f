// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/SimulatedProgrammer.h"
#include "hardware/TimerCount.h"
#include "sim/ProgrammerWindow.h"
#include "tests/support/WindowFixture.h"

#include <cstdint>
#include <functional>

// What the device holds after each step of a pass from start: the data register
// as the step table gives it, and the latches once a shift has stored into them.
struct DeviceAfterStep {
    int step;
    std::uint8_t data;
    std::uint8_t upperLatch;
    std::uint8_t lowerLatch;
};

inline constexpr DeviceAfterStep DevicePass[] = {
    {1, 0x00, 0x00, 0x00},  {2, 0xF0, 0x00, 0x00},  {3, 0x0F, 0x00, 0x00},  {4, 0x0F, 0x00, 0x00},
    {5, 0xA0, 0x55, 0x00},  {6, 0x80, 0xAA, 0x00},  {7, 0x0A, 0xAA, 0x55},  {8, 0x08, 0xAA, 0xAA},
    {9, 0x08, 0xAA, 0xAA},  {10, 0x08, 0xAA, 0xAA}, {11, 0x08, 0xAA, 0xAA}, {12, 0x08, 0xAA, 0xAA},
    {13, 0x08, 0xAA, 0xAA}, {14, 0x08, 0xAA, 0xAA},
};

// The main window on a simulated port with the programmer device on LPT1 and the
// device's window, on the real substitute count and the monotonic clock, and a
// step text file for the whole pass.
class SimWindowFixture : public WindowFixture {
protected:
    SimWindowFixture() { writeStepFile(FullPassStepFile()); }

    // Clicks Next and lets the device's window catch up, as the event loop would.
    void nextStep();
    // Shows both windows, the device's following the main window's steps, and walks
    // the whole pass, to step 14; afterStep hears of each step once it is on display.
    void wholePass(const std::function<void(int step)>& afterStep = {});

    SimulatedProgrammer programmer{bus, 0x378, MonotonicNow};
    ProgrammerWindow device{programmer};
};
