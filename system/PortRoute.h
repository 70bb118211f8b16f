// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/ParportDirectory.h"

#include <cstdint>
#include <optional>
#include <string>

// How the port at a base address of the port menu is reached, and why not where it
// cannot be.
struct PortRoute {
    enum class Way {
        Ppdev,    // through the kernel's /dev/parportN of the port at that base
        DirectIo, // the kernel lists no port at that base: direct port I/O
        Refused,  // the port cannot be had now, or not in this way
    };
    enum class Refusal {
        None,
        RegistersWrap,      // the base leaves no room for three registers below 0x10000
        NoDeviceNode,       // the kernel lists the port, its /dev/parportN is missing
        NotPpdevNode,       // what stands at /dev/parportN is not the ppdev driver's device
        HeldByOther,        // another program holds the port
        HolderUnknown,      // devices/active is unreadable: no way to tell that claiming would not wait
        OverlapsKernelPort, // no kernel port at the base, but one whose registers meet these
        BeyondDirectIo,     // the kernel lists no port at a base that direct I/O cannot reach
    };
    Way way;
    Refusal refusal = Refusal::None;
    std::optional<KernelPort> port; // the kernel's port at the base (or the one overlapping it)
    std::string holder;             // the name in devices/active, for HeldByOther
    std::string node;               // what stands at the node, for NotPpdevNode
};

// The kernel's port at the base goes through its ppdev node, unless the node is missing
// or not ppdev's device (nothing goes behind the kernel's driver) or someone else holds
// the port (claiming it would sleep until they let go). Where the kernel lists no port
// at the base, direct I/O is the way, for a base whose registers it reaches and none of
// whose registers a kernel port drives: that port is reached through its own row only.
// The ports are those of one reading of the directory.
PortRoute RouteFor(const ParportDirectory& directory, const KernelPorts& ports, std::uint16_t base);
