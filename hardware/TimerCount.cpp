// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/TimerCount.h"

#include <utility>

namespace {
TimerCountSource countSource;

constexpr std::uint64_t NanosPerSecond = 1'000'000'000;
} // namespace

std::uint64_t WholeCountSteps(std::chrono::nanoseconds length)
{
    // A negative count cast to unsigned would become a huge time.
    if (length.count() < 0)
        return 0;
    // Whole seconds and the remainder apart, so that no product passes 64 bits.
    const auto nanos = static_cast<std::uint64_t>(length.count());
    const std::uint64_t seconds = nanos / NanosPerSecond;
    const std::uint64_t remainder = nanos % NanosPerSecond;
    // 1.5 s gives 1,193,182 + 500,000,000 * 1,193,182 / 1,000,000,000 = 1,789,773 steps.
    // Multiplied in one go, the nanoseconds would overflow after about 4.3 hours.
    return seconds * TimerHz + remainder * TimerHz / NanosPerSecond;
}

double CountStepsIn(std::chrono::nanoseconds length)
{
    return static_cast<double>(length.count()) * static_cast<double>(TimerHz) / static_cast<double>(NanosPerSecond);
}

std::chrono::nanoseconds CountStepsDuration(std::uint64_t steps)
{
    const std::uint64_t seconds = steps / TimerHz;
    const std::uint64_t remainder = steps % TimerHz;
    // Split as in WholeCountSteps: the remainder is below TimerHz, so its product stays under
    // 1.2e15. One step gives 838 ns.
    return std::chrono::nanoseconds(seconds * NanosPerSecond + remainder * NanosPerSecond / TimerHz);
}

std::uint16_t TimerCountAt(std::chrono::nanoseconds monotonic)
{
    // The unsigned subtraction makes the count fall, and the cast keeps it modulo 65536: 0 steps
    // give 0, 1 gives 65535, 65536 give 0 again.
    return static_cast<std::uint16_t>(0u - WholeCountSteps(monotonic));
}

std::chrono::nanoseconds MonotonicNow()
{
    // The steady clock is the system's monotonic clock.
    return std::chrono::steady_clock::now().time_since_epoch();
}

std::uint16_t ReadTimerCount()
{
    if (countSource)
        return countSource();
    return TimerCountAt(MonotonicNow());
}

TimerCountSource SetTimerCountSource(TimerCountSource source)
{
    return std::exchange(countSource, std::move(source));
}
