// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/BusAttachment.h"
#include "device/ConnectorPins.h"
#include "device/LineTrace.h"
#include "device/ShiftChainModel.h"
#include "device/SimulatedDevice.h"
#include "device/TimingWatch.h"

#include <chrono>
#include <cstdint>
#include <functional>

// The programmer device on one port of a simulated bus. It follows the writes to
// that port's data and control registers with its two shift chains, answers the
// status reads with the presented byte (upper half while INIT is high, lower half
// while it is low, on pins 13, 12, 11, 10), watches the timing of every transfer
// and records every change of the connector's levels, and the beginning of each
// step's port work as it is told. Status reads of the other ports find nothing
// connected: every input pin high.
class SimulatedProgrammer final : public SimulatedDevice {
public:
    using Clock = std::function<std::chrono::nanoseconds()>;

    static constexpr std::uint8_t DefaultPresentedByte = 0xA5;

    // Connects to the port at base (its data register) of the bus, for the life of
    // the object; clock gives the time of every event.
    SimulatedProgrammer(SimulatedBus& bus, std::uint16_t base, Clock clock);
    SimulatedProgrammer(const SimulatedProgrammer&) = delete;
    SimulatedProgrammer& operator=(const SimulatedProgrammer&) = delete;

    std::uint16_t base() const { return dataAddress; }

    void setPresentedByte(std::uint8_t value);
    // The sequence begins the step's port work now: the trace notes the step at the
    // clock's time, ahead of the writes that follow.
    void stepBegins(std::int32_t step);
    std::uint8_t presentedByte() const { return presented; }
    // The half of the presented byte that stands on the status pins now.
    std::uint8_t presentedNibble() const;
    bool initHigh() const;

    const ShiftChainModel& upperChain() const { return upper; }
    const ShiftChainModel& lowerChain() const { return lower; }
    PinLevels levels() const override;
    std::uint8_t statusRegister() const;
    const LineTrace& trace() const { return lineTrace; }
    const TimingWatch& timing() const { return watch; }
    std::chrono::nanoseconds now() const { return clock(); }

    // Called after every change of the device's state or of its measured timing.
    void setChangeListener(std::function<void()> listener);

private:
    void written(std::uint16_t address, std::uint8_t value);
    std::uint8_t statusRead();
    void changed();

    std::uint16_t dataAddress;
    Clock clock;
    std::uint8_t data;
    std::uint8_t control;
    std::uint8_t presented = DefaultPresentedByte;
    ShiftChainModel upper{HighChainLines};
    ShiftChainModel lower{LowChainLines};
    TimingWatch watch;
    LineTrace lineTrace;
    std::function<void()> listener;
    BusAttachment attachment;
};
