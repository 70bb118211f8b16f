// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/KernelPorts.h"

#include "hardware/PortRegisters.h"

// Keeps the listed ports and an index from base address to position, so both lookups go by hash
// instead of walking the list. The ports must arrive in the order of N: try_emplace keeps the
// first one at a base, which is then the lowest.
KernelPorts::KernelPorts(std::vector<KernelPort> ports, std::string failure)
    : list(std::move(ports)), readFailure(std::move(failure))
{
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index].base)
            firstAt.try_emplace(*list[index].base, index);
    }
}

const KernelPort* KernelPorts::at(std::uint64_t base) const
{
    const auto found = firstAt.find(base);
    return found == firstAt.end() ? nullptr : &list[found->second];
}

const KernelPort* KernelPorts::overlapping(std::uint64_t base) const
{
    const KernelPort* first = nullptr;
    // Registers base..base+2 meet those of a port at base-2..base+2.
    for (std::uint64_t other = base >= ControlOffset ? base - ControlOffset : 0; other <= base + ControlOffset;
         ++other) {
        // For 0x378 this asks at 0x376, 0x377, 0x379 and 0x37A.
        const KernelPort* port = other == base ? nullptr : at(other);
        if (port && (!first || port->number < first->number))
            first = port;
    }
    return first;
}
