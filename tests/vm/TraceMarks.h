// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Marks in the register accesses that QEMU logs, for the host's check of them: two
// data writes on the selected port, 0xC3 (a byte the kernel's port probing never
// writes) and then the mark's kind.
enum class TraceMark : std::uint8_t {
    RunStart = 0x01,    // the check program starts; no control write sets bit 5 from here
    RunEnd = 0x02,      // ... up to here
    ShiftStart = 0x03,  // one SendHighChain(0x55) follows, and nothing else
    ShiftEnd = 0x04,
    DirectPort = 0x05,  // written on the port at 0x3BC, to show that direct I/O reached it
};

void MarkTrace(TraceMark mark);
