// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StandInPort.h"

#include "device/ConnectorPins.h"
#include "hardware/PortRegisters.h"
#include "tests/support/CatalogDevice.h"
#include "tests/support/HexByte.h"
#include "tests/support/StandInLog.h"

namespace {
// The port on the simulated bus: any base will do; the first row of the port table's.
constexpr std::uint16_t Base = 0x378;
constexpr std::uint8_t ResetData = 0xFF;
constexpr std::uint8_t ResetControl = ControlBit::Init | ControlBit::SelectIn;
// Data lines that nothing drives float high.
constexpr std::uint8_t FloatingData = 0xFF;

// " pin08_D6=1 pin07_D5=0": the output pins whose level differs, with their new level.
std::string OutputChanges(PinLevels before, PinLevels after)
{
    std::string changes;
    for (const ConnectorPin& pin : ConnectorPins)
        if (pin.direction == PinDirection::ToDevice && PinLevel(before, pin.number) != PinLevel(after, pin.number))
            changes += " " + PinSignalName(pin) + (PinLevel(after, pin.number) ? "=1" : "=0");
    return changes;
}
} // namespace

StandInPort::StandInPort(std::string name, const StandInLog& log)
    : portName(std::move(name)), log(log), latch(ResetData), control(ResetControl)
{
    // The registers get their reset levels before the first device attaches. An empty port holds
    // the device "none", so drive() and state() can use plugged without a null check.
    bus.out(Base, latch);
    bus.out(Base + ControlOffset, control);
    plugged = std::make_unique<CatalogDevice>("none", bus, Base);
}

void StandInPort::plug(const DeviceMaker& maker)
{
    // The old device lets go of the bus before the new one attaches to it.
    plugged.reset();
    // When the maker throws, the port goes back to "none" before the exception travels on;
    // otherwise plugged would stay null after the reset above.
    try {
        plugged = maker(bus, Base);
    } catch (...) {
        plugged = std::make_unique<CatalogDevice>("none", bus, Base);
        throw;
    }
}

void StandInPort::drive(std::uint8_t levels)
{
    // Read before the write replaces it, since the device is told both the old and the new levels.
    const std::uint8_t before = bus.registerValue(Base);
    bus.out(Base, levels);
    for (const std::string& event : plugged->dataChanged(before, levels))
        note(event);
}

void StandInPort::writeData(std::uint8_t value)
{
    latch = value;
    // The lines and the device see nothing of this write yet: 55 written now stays in the latch,
    // and turnDataLines(false) drives it out.
    if (reversed) {
        note("write data " + HexByte(value) + " (lines turned round: held in the latch)");
        return;
    }
    const std::uint8_t before = bus.registerValue(Base);
    // Noted before drive(), so that the log has the write ahead of what the device did about it,
    // such as "latch upper 55".
    note("write data " + HexByte(value) +
         OutputChanges(ConnectorLevels(before, control, 0), ConnectorLevels(value, control, 0)));
    drive(value);
}

std::uint8_t StandInPort::readData()
{
    // The lines are read and not the latch, which may hold a value written while they were turned
    // round.
    const std::uint8_t levels = bus.registerValue(Base);
    note("read data " + HexByte(levels));
    return levels;
}

std::uint8_t StandInPort::readStatus()
{
    // A read through the bus, so that the plugged device can answer it.
    const std::uint8_t status = bus.in(Base + StatusOffset);
    note("read status " + HexByte(status));
    return status;
}

void StandInPort::writeControl(std::uint8_t lines)
{
    // Other bits are dropped here, so readControl() does not give them back and the log does not
    // show them.
    lines &= ControlBit::PinLines;
    const std::uint8_t data = bus.registerValue(Base);
    // The data is the same on both sides, so only control pins can differ. This must come before
    // control is overwritten, as it compares with the old lines.
    note("write control " + HexByte(lines) +
         OutputChanges(ConnectorLevels(data, control, 0), ConnectorLevels(data, lines, 0)));
    control = lines;
    bus.out(Base + ControlOffset, lines);
}

std::uint8_t StandInPort::readControl()
{
    note("read control " + HexByte(control));
    return control;
}

void StandInPort::turnDataLines(bool reverse)
{
    // Asking for the present direction again logs nothing and tells the device nothing.
    if (reverse == reversed)
        return;
    reversed = reverse;
    note(reverse ? "data lines reverse" : "data lines forward");
    drive(reverse ? FloatingData : latch);
}

bool StandInPort::claim()
{
    // A refused claim leaves no line in the log, so each "claim" there is one that succeeded.
    if (held)
        return false;
    held = true;
    note("claim");
    return true;
}

void StandInPort::release()
{
    held = false;
    note("release");
}

std::string StandInPort::state() const
{
    const std::string own = plugged->state();
    // A device with no state of its own adds no trailing blank.
    return "data=" + HexByte(bus.registerValue(Base)) + " control=" + HexByte(control) + (own.empty() ? "" : " " + own);
}

void StandInPort::note(const std::string& text) const
{
    log.line(portName + " " + text);
}
