#include "hardware/TimerCount.h"

namespace {
TimerCountSource countSource;

constexpr std::uint64_t NanosPerSecond = 1'000'000'000;
} // namespace

std::uint16_t TimerCountAt(std::chrono::nanoseconds monotonic)
{
    // Whole seconds and the remainder apart, so that no product passes 64 bits.
    const auto nanos = static_cast<std::uint64_t>(monotonic.count());
    const std::uint64_t seconds = nanos / NanosPerSecond;
    const std::uint64_t remainder = nanos % NanosPerSecond;
    const std::uint64_t steps = seconds * TimerHz + remainder * TimerHz / NanosPerSecond;
    return static_cast<std::uint16_t>(0u - steps);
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

void SetTimerCountSource(TimerCountSource source)
{
    countSource = std::move(source);
}
