// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Busy waits on the timer count. Each first waits until the count stands at or
// above its threshold, so that the count cannot reload while the span elapses, then
// until the count has fallen by the span.
inline constexpr std::uint16_t ShortDelayThreshold = 50;
inline constexpr std::uint16_t ShortDelaySpan = 30;
inline constexpr std::uint16_t LongDelayThreshold = 500;
inline constexpr std::uint16_t LongDelaySpan = 190;

void ShortDelay();
void LongDelay();
