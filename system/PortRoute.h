// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/ParportDirectory.h"

#include <cstdint>
#include <optional>
#include <string>

// How the port at a base address of the port table is reached, and why not where it
// cannot be.
struct PortRoute {
    enum class Way {
        Ppdev,    // through the kernel's /dev/parportN of the port at that base
        DirectIo, // the kernel lists no port at that base: direct port I/O
        Refused,  // the kernel drives a port there that cannot be had now
    };
    enum class Refusal {
        None,
        NoDeviceNode,    // the kernel lists the port, its /dev/parportN is missing
        HeldByOther,     // another program holds the port
        HolderUnknown,   // devices/active is unreadable: no way to tell that claiming would not wait
        BeyondDirectIo,  // the kernel lists no port at a base that direct I/O cannot reach
    };
    Way way;
    Refusal refusal = Refusal::None;
    std::optional<KernelPort> port; // the kernel's port at the base, where it lists one
    std::string holder;             // the name in devices/active, for HeldByOther
};

// The kernel's port at the base goes through its ppdev node, unless the node is
// missing (nothing goes behind the kernel's driver) or someone else holds the port
// (claiming it would sleep until they let go). Where the kernel lists no port at the
// base, direct I/O is the way, for a base whose registers it reaches.
PortRoute RouteFor(const ParportDirectory& directory, std::uint16_t base);
