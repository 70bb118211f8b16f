// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/SimulatedBus.h"

#include "hardware/PortRegisters.h"
#include "hardware/PortTable.h"

#include <algorithm>
#include <memory>

void SimulatedBus::out(std::uint16_t address, std::uint8_t value)
{
    registers[address] = value;
    if (writeObserver)
        writeObserver(address, value);
}

std::uint8_t SimulatedBus::in(std::uint16_t address)
{
    // A write to a status register is still stored while a source answers for it, and shows again
    // in reads once the source is gone.
    return (statusSource && isStatusRegister(address)) ? statusSource(address) : registerValue(address);
}

void SimulatedBus::setStatusSource(StatusSource source, std::optional<std::uint16_t> port)
{
    statusSource = std::move(source);
    // The member is tested because the parameter has been moved from. Without a source, the port
    // is dropped too.
    devicePort = statusSource ? port : std::nullopt;
}

void SimulatedBus::scriptStatus(std::vector<std::uint8_t> bytes)
{
    devicePort.reset();
    if (bytes.empty()) {
        statusSource = nullptr;
        return;
    }
    // std::function needs a copyable target; through the shared pointers, all copies of the lambda
    // advance one position.
    auto script = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    auto next = std::make_shared<std::size_t>(0);
    statusSource = [script, next](std::uint16_t) {
        // With two bytes, the third read takes min(2, 1) = 1, the last byte again. The script is
        // not empty here, so size() - 1 cannot wrap.
        const std::uint8_t value = (*script)[std::min(*next, script->size() - 1)];
        ++*next;
        return value;
    };
}

void SimulatedBus::setWriteObserver(WriteObserver observer)
{
    writeObserver = std::move(observer);
}

bool SimulatedBus::isStatusRegister(std::uint16_t address) const
{
    // The sum is an int, so it does not wrap round at 0x10000.
    if (devicePort && address == *devicePort + StatusOffset)
        return true;
    const PortRow* row = RowServing(PortTable(), address);
    return row && address == row->base + StatusOffset;
}

std::uint8_t SimulatedBus::registerValue(std::uint16_t address) const
{
    // A lookup with find adds no entry for a register that was never written.
    const auto found = registers.find(address);
    return found == registers.end() ? 0 : found->second;
}
