// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/SimulatedBus.h"
#include "tests/support/StandInDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class StandInLog;

// One parallel port of the stand-in as its hardware holds it: the data latch, the data
// lines that it drives from the latch (or leaves to the device while they are turned
// round, when they float high), the four control lines, and the device plugged into its
// connector, which sees the lines on a simulated bus of its own and answers the status
// reads. It starts as QEMU's emulated port comes out of its reset (data 0xFF, control
// lines 0x0C), so that QEMU's copy of the registers, which leaves out a write of the
// value it believes the port holds, agrees with it from the first access. Every access,
// the lines it changed and what the device made of it go to the log under the port's
// name.
class StandInPort {
public:
    using DeviceMaker = std::function<std::unique_ptr<StandInDevice>(SimulatedBus& bus, std::uint16_t base)>;

    // Nothing is plugged in until plug() is called.
    StandInPort(std::string name, const StandInLog& log);
    StandInPort(const StandInPort&) = delete;
    StandInPort& operator=(const StandInPort&) = delete;

    const std::string& name() const { return portName; }

    // Unplugs the device and plugs in the one that maker makes.
    void plug(const DeviceMaker& maker);

    void writeData(std::uint8_t value);
    // The levels on the data lines: the latch while they are driven.
    std::uint8_t readData();
    std::uint8_t readStatus();
    // Bits 0 to 3 of lines; the others have no pin.
    void writeControl(std::uint8_t lines);
    std::uint8_t readControl();
    // The control lines as the port drives them, without an access.
    std::uint8_t controlLines() const { return control; }
    void turnDataLines(bool reverse);
    bool dataLinesReversed() const { return reversed; }

    // Taken by one open file at a time; false while another holds the port.
    bool claim();
    void release();
    bool claimed() const { return held; }

    // "data=0F control=0B" and the device's own state, for the log's snapshots.
    std::string state() const;
    const StandInDevice& device() const { return *plugged; }
    // Notes a line about the port in the log, under its name.
    void note(const std::string& text) const;

private:
    void drive(std::uint8_t levels);

    std::string portName;
    const StandInLog& log;
    SimulatedBus bus;
    std::unique_ptr<StandInDevice> plugged;
    std::uint8_t latch;
    std::uint8_t control;
    bool reversed = false;
    bool held = false;
};
