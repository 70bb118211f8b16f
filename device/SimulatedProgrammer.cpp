// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/SimulatedProgrammer.h"

#include "hardware/PortRegisters.h"
#include "hardware/SimulatedBus.h"

// Follows one port through its own copies of the data and control registers, from which, with the
// presented byte, pins and status are worked out on demand. Each write goes to the timing watch,
// and data writes to both chains, before the copy is replaced, since they compare old with new.
// The members' declaration order matters: the trace's first levels need the clock and registers
// set before it.
SimulatedProgrammer::SimulatedProgrammer(SimulatedBus& bus, std::uint16_t base, Clock clock)
    : dataAddress(base), clock(std::move(clock)), data(bus.registerValue(base)),
      control(bus.registerValue(base + ControlOffset)), lineTrace(this->clock(), levels()),
      attachment(
          bus, base, [this] { return statusRead(); },
          [this](std::uint16_t address, std::uint8_t value) { written(address, value); })
{
}

void SimulatedProgrammer::setPresentedByte(std::uint8_t value)
{
    presented = value;
    // The trace adds nothing if the nibble on the pins stays the same, as from A5 to A7 with INIT
    // high; the listener is called even so.
    lineTrace.record(clock(), levels());
    changed();
}

void SimulatedProgrammer::stepBegins(std::int32_t step)
{
    lineTrace.recordStep(clock(), step);
}

std::uint8_t SimulatedProgrammer::presentedNibble() const
{
    return initHigh() ? presented >> 4 : presented & 0x0F;
}

bool SimulatedProgrammer::initHigh() const
{
    return (control & ControlBit::Init) != 0;
}

PinLevels SimulatedProgrammer::levels() const
{
    return ConnectorLevels(data, control, presentedNibble());
}

std::uint8_t SimulatedProgrammer::statusRegister() const
{
    return StatusRegisterFor(levels());
}

void SimulatedProgrammer::setChangeListener(std::function<void()> newListener)
{
    listener = std::move(newListener);
}

void SimulatedProgrammer::written(std::uint16_t address, std::uint8_t value)
{
    // One clock reading serves both watch and trace, so they agree on the write's time.
    const auto at = clock();
    if (address == dataAddress) {
        watch.dataWritten(at, data, value);
        upper.dataChanged(data, value);
        lower.dataChanged(data, value);
        data = value;
    } else if (address == dataAddress + ControlOffset) {
        watch.controlWritten(at, control, value);
        control = value;
    } else {
        return;
    }
    lineTrace.record(at, levels());
    changed();
}

std::uint8_t SimulatedProgrammer::statusRead()
{
    watch.statusRead(clock(), control);
    // The listener runs before the answer is worked out, so a presented byte it sets is already in
    // this read.
    changed();
    return statusRegister();
}

void SimulatedProgrammer::changed()
{
    if (listener)
        listener();
}
