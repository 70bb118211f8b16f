// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/TraceMarks.h"

#include "hardware/PortIo.h"
#include "hardware/PortSet.h"

namespace {
// Writes a mark as two data bytes, lead first: ShiftStart goes out as C3, then 03.
constexpr std::uint8_t MarkLead = 0xC3;
}

void MarkTrace(TraceMark mark)
{
    PortOut(PortSet.DataPort, MarkLead);
    PortOut(PortSet.DataPort, static_cast<std::uint8_t>(mark));
}
