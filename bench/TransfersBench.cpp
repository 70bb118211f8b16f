// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// One shift into a chain and one status byte read on the simulated port with the
// substitute count, as the ratio of the time taken to the count steps of their
// delays: 25 short and one long (940 steps, 787.8 us) for a shift, five long
// (950 steps, 796.2 us) for a read. A ratio below 0.97 means a wait was cut short.
// Beside them the same spans slept with std::this_thread::sleep_for.
#include "bench/CountStepTiming.h"
#include "hardware/Delays.h"
#include "hardware/InstalledBus.h"
#include "hardware/ShiftChains.h"
#include "hardware/SimulatedBus.h"
#include "hardware/StatusRead.h"
#include "hardware/TimerCount.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {
constexpr unsigned ShiftSteps = 25 * ShortDelaySpan + LongDelaySpan;
constexpr unsigned StatusReadLongDelays = 5;
constexpr unsigned StatusReadSteps = StatusReadLongDelays * LongDelaySpan;
static_assert(ShiftSteps == 940 && StatusReadSteps == 950);

constexpr const char* RatioTarget = "target ratio 0.97..1.02";

// The simulated port behind PortOut and PortIn for one benchmark.
using BenchPort = InstalledBus<SimulatedBus>;

// The waits of a shift in their order: three short ones per bit, the long one after
// the store pulse, one short one after it.
void SleepShiftSpans()
{
    for (unsigned bit = 0; bit < 8; ++bit)
        for (unsigned wait = 0; wait < 3; ++wait)
            std::this_thread::sleep_for(CountStepsDuration(ShortDelaySpan));
    std::this_thread::sleep_for(CountStepsDuration(LongDelaySpan));
    std::this_thread::sleep_for(CountStepsDuration(ShortDelaySpan));
}

void SleepStatusReadSpans()
{
    for (unsigned i = 0; i < StatusReadLongDelays; ++i)
        std::this_thread::sleep_for(CountStepsDuration(LongDelaySpan));
}

void BM_SendHighChain(benchmark::State& state)
{
    const BenchPort port;
    TimeInCountSteps(state, ShiftSteps, [] { SendHighChain(0x55); });
    state.SetLabel(RatioTarget);
}

void BM_ReadStatusByte(benchmark::State& state)
{
    const BenchPort port;
    TimeInCountSteps(state, StatusReadSteps, [] { benchmark::DoNotOptimize(ReadStatusByte()); });
    state.SetLabel(RatioTarget);
}

void BM_SleepForShiftSpans(benchmark::State& state)
{
    TimeInCountSteps(state, ShiftSteps, SleepShiftSpans);
    state.SetLabel("sleep_for baseline");
}

void BM_SleepForStatusReadSpans(benchmark::State& state)
{
    TimeInCountSteps(state, StatusReadSteps, SleepStatusReadSpans);
    state.SetLabel("sleep_for baseline");
}
} // namespace

BENCHMARK(BM_SendHighChain)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SleepForShiftSpans)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadStatusByte)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SleepForStatusReadSpans)->UseManualTime()->Unit(benchmark::kMicrosecond);
