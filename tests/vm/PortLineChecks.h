// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"

#include <cstdint>
#include <functional>
#include <optional>

// Reads the control register as the port itself holds it, all eight bits, whatever
// the bus in use shows of it.
using ControlRegisterReader = std::function<std::uint8_t()>;

// QEMU's port with nothing behind it reads status 0x58 while INIT is high with STROBE
// and SELECT IN set (SELECT, ACK, ERROR, the BUSY pin high) and 0xD8 once INIT is low
// (the BUSY pin low): upper half 0xB, lower half 0x9.
inline constexpr std::uint8_t StatusByteOfEmulatedPort = 0xB9;

// What a step left on the port, as the check program saw it through the bus.
struct StepView {
    std::int32_t step;
    std::uint8_t data;
    std::uint8_t controlLines; // bits 0 to 3, as the bus shows them
    std::uint8_t portControl;  // all eight bits, as the port holds them
    std::optional<std::uint8_t> shown;
};
// Told after each step's checks.
using StepWatcher = std::function<void(const StepView& view)>;

// Selects the port row and walks one pass of the steps' port actions on it through
// the installed bus (ResetLines, data writes and reads, the four shifts, the control
// line changes, ReadStatusByte). After every step it checks the data register, the
// control lines as the bus shows them and as the port holds them (bit 5 never set),
// and the byte a step shows, statusByte at step 11 (what stands behind the port
// presents); before and after the pass, that the data lines are driven: every byte
// written reads back.
void CheckPortLines(const PortRow& row, const ControlRegisterReader& portControl, std::uint8_t statusByte,
                    const StepWatcher& watcher = nullptr);
