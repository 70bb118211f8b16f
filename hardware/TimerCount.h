// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/ScopedHook.h"

#include <chrono>
#include <cstdint>
#include <functional>

// The count that times every wait: 16 bits, falling by one every 1/1,193,182 s and
// wrapping from 0 to 65535, as channel 0 of the PC interval timer does in mode 2.
// User space can neither mask interrupts nor rely on channel 0 running, so the count
// is derived from the monotonic clock.
std::uint16_t ReadTimerCount();

// Clock rate of the PC interval timer, in count steps per second.
inline constexpr std::uint64_t TimerHz = 1'193'182;

// Time and timer count steps, converted here alone.
// The whole count steps that have passed in the time (rounded down); exact at any
// length, no product passes 64 bits. A negative time counts as none.
std::uint64_t WholeCountSteps(std::chrono::nanoseconds length);
// The time in count steps, with the fraction of the last one.
double CountStepsIn(std::chrono::nanoseconds length);
// How long a number of count steps lasts, rounded down to whole nanoseconds.
std::chrono::nanoseconds CountStepsDuration(std::uint64_t steps);

// The substitute count at a monotonic clock reading; exact at any uptime.
std::uint16_t TimerCountAt(std::chrono::nanoseconds monotonic);

// The monotonic clock reading that the substitute count is taken from.
std::chrono::nanoseconds MonotonicNow();

// Replaces the count that ReadTimerCount returns (tests script it) and returns the
// source it replaces; an empty function stands for the substitute count.
using TimerCountSource = std::function<std::uint16_t()>;
TimerCountSource SetTimerCountSource(TimerCountSource source);
// A count source for the life of the object, and the previous one again after it.
using ScopedTimerCount = ScopedHook<TimerCountSource, SetTimerCountSource>;
