// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

// Times the work once per iteration on the monotonic clock that the substitute
// timer count follows (the benchmark must use manual time) and reports the median
// length of one run in count steps ("count_steps"), that length over the span the
// work is meant to take ("ratio"), and the mean length over that span
// ("mean_ratio", which also carries the time the thread lost to interruptions).
void TimeInCountSteps(benchmark::State& state, unsigned referenceSteps, const std::function<void()>& work);
