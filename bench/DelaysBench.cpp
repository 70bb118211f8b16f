// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The two delays on the substitute count, in count steps of time; a delay of span S
// should last more than S - 1 and about S steps. Beside them the same spans slept
// with std::this_thread::sleep_for, as a naive port would wait.
#include "bench/CountStepTiming.h"
#include "hardware/Delays.h"
#include "hardware/TimerCount.h"

#include <benchmark/benchmark.h>

#include <string>
#include <thread>

namespace {
void LabelWithSpanTarget(benchmark::State& state, unsigned span)
{
    state.SetLabel("target " + std::to_string(span - 1) + ".." + std::to_string(span + 1) + " count steps");
}

void BM_ShortDelay(benchmark::State& state)
{
    TimeInCountSteps(state, ShortDelaySpan, ShortDelay);
    LabelWithSpanTarget(state, ShortDelaySpan);
}

void BM_LongDelay(benchmark::State& state)
{
    TimeInCountSteps(state, LongDelaySpan, LongDelay);
    LabelWithSpanTarget(state, LongDelaySpan);
}

void BM_SleepForShortSpan(benchmark::State& state)
{
    TimeInCountSteps(state, ShortDelaySpan, [] { std::this_thread::sleep_for(CountStepsDuration(ShortDelaySpan)); });
    state.SetLabel("sleep_for baseline");
}

void BM_SleepForLongSpan(benchmark::State& state)
{
    TimeInCountSteps(state, LongDelaySpan, [] { std::this_thread::sleep_for(CountStepsDuration(LongDelaySpan)); });
    state.SetLabel("sleep_for baseline");
}
} // namespace

BENCHMARK(BM_ShortDelay)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SleepForShortSpan)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongDelay)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SleepForLongSpan)->UseManualTime()->Unit(benchmark::kMicrosecond);
