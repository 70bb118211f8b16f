// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/PpdevPort.h"
#include "tests/support/BenchCommands.h"

#include <cstdint>

// The check program's end of the host's test bench: the port at the bench's base,
// reached through the kernel's ppdev on a claim of its own, so that what it writes
// there leaves the claim and the lines of the port under test alone.
class BenchPort {
public:
    // Throws PortAccessFault where the kernel lists no port at base or refuses it.
    explicit BenchPort(std::uint16_t base);

    void say(const BenchCommand& command);
    void markStepEnd(std::int32_t step) { say({BenchCommand::Kind::Mark, step}); }

private:
    std::uint16_t base;
    PpdevPort port;
};
