// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/CountStepTiming.h"

#include "hardware/TimerCount.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {
// The list must not be empty, or middle would be end() and could not be read. Of an even count
// this gives the upper middle value: 3 for 1, 2, 3, 4.
double Median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}
} // namespace

void TimeInCountSteps(benchmark::State& state, unsigned referenceSteps, const std::function<void()>& work)
{
    std::vector<double> runSteps;
    runSteps.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto begin = MonotonicNow();
        work();
        // Taken before the bookkeeping below, so that storing the sample does not count as work.
        const auto elapsed = MonotonicNow() - begin;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        runSteps.push_back(CountStepsIn(elapsed));
    }
    // Without a sample there is no median, and the mean would divide by zero.
    if (runSteps.empty())
        return;
    const double median = Median(runSteps);
    const double mean = std::accumulate(runSteps.begin(), runSteps.end(), 0.0) / static_cast<double>(runSteps.size());
    state.counters["count_steps"] = median;
    state.counters["ratio"] = median / referenceSteps;
    // Runs of 10, 10 and 40 steps against a reference of 10 give a ratio of 1 but a mean ratio of
    // 2.
    state.counters["mean_ratio"] = mean / referenceSteps;
}
