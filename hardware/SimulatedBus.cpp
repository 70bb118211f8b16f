// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/SimulatedBus.h"

#include "hardware/PortRegisters.h"
#include "hardware/PortTable.h"

#include <algorithm>
#include <memory>

namespace {
bool IsStatusRegister(std::uint16_t address)
{
    const PortRow* row = RowServing(PortTable(), address);
    return row && address == row->base + StatusOffset;
}
} // namespace

void SimulatedBus::out(std::uint16_t address, std::uint8_t value)
{
    registers[address] = value;
    if (writeObserver)
        writeObserver(address, value);
}

std::uint8_t SimulatedBus::in(std::uint16_t address)
{
    return (statusSource && IsStatusRegister(address)) ? statusSource(address) : registerValue(address);
}

void SimulatedBus::setStatusSource(StatusSource source)
{
    statusSource = std::move(source);
}

void SimulatedBus::scriptStatus(std::vector<std::uint8_t> bytes)
{
    if (bytes.empty()) {
        statusSource = nullptr;
        return;
    }
    auto script = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    auto next = std::make_shared<std::size_t>(0);
    statusSource = [script, next](std::uint16_t) {
        const std::uint8_t value = (*script)[std::min(*next, script->size() - 1)];
        ++*next;
        return value;
    };
}

void SimulatedBus::setWriteObserver(WriteObserver observer)
{
    writeObserver = std::move(observer);
}

std::uint8_t SimulatedBus::registerValue(std::uint16_t address) const
{
    const auto found = registers.find(address);
    return found == registers.end() ? 0 : found->second;
}
