// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Delays.h"

#include "hardware/TimerCount.h"

namespace {
void WaitCountSteps(std::uint16_t threshold, std::uint16_t span)
{
    std::uint16_t count = ReadTimerCount();
    while (count < threshold)
        count = ReadTimerCount();
    // The count runs downwards: a long delay that starts at 500 ends at 310. As each threshold is
    // larger than its span, this subtraction cannot wrap below zero.
    const auto target = static_cast<std::uint16_t>(count - span);
    do {
        count = ReadTimerCount();
    } while (count > target);
}
} // namespace

void ShortDelay()
{
    WaitCountSteps(ShortDelayThreshold, ShortDelaySpan);
}

void LongDelay()
{
    WaitCountSteps(LongDelayThreshold, LongDelaySpan);
}
