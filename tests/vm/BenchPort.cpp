// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/BenchPort.h"

#include "hardware/Fault.h"
#include "system/ParportDirectory.h"
#include "hardware/PortTable.h"

namespace {
// Finds the device node the kernel lists for the bench's base, opens the port there and sends each
// command as two bytes.
std::filesystem::path NodeAt(std::uint16_t base)
{
    const auto port = ParportDirectory().portAt(base);
    if (!port)
        throw PortAccessFault("the kernel lists no port at the bench's base " + HexAddress(base));
    return port->node;
}
} // namespace

BenchPort::BenchPort(std::uint16_t base) : base(base), port(NodeAt(base), base) {}

void BenchPort::say(const BenchCommand& command)
{
    // The lead byte goes first, to the same address as the command byte after it.
    port.out(base, BenchLead);
    port.out(base, BenchCommandByte(command));
}
