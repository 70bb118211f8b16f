// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/ConnectorPins.h"

#include <chrono>
#include <cstdint>
#include <vector>

// Every change of the connector's levels and of the step whose port work runs, with
// the monotonic time at which it happened, from the levels at the start of the trace
// on, before any step (step 0).
class LineTrace {
public:
    struct Change {
        std::chrono::nanoseconds at;
        PinLevels levels;
        std::int32_t step;
    };

    static constexpr std::int32_t NoStep = 0;

    LineTrace(std::chrono::nanoseconds start, PinLevels levels) : startTime(start), startLevels(levels) {}

    // Notes the levels at that time; nothing when no pin changed.
    void record(std::chrono::nanoseconds at, PinLevels levels);
    // Notes that the step's port work begins at that time; nothing when that step's
    // work is already the one running.
    void recordStep(std::chrono::nanoseconds at, std::int32_t step);

    std::chrono::nanoseconds start() const { return startTime; }
    PinLevels initialLevels() const { return startLevels; }
    PinLevels currentLevels() const { return changeList.empty() ? startLevels : changeList.back().levels; }
    std::int32_t currentStep() const { return changeList.empty() ? NoStep : changeList.back().step; }
    const std::vector<Change>& changes() const { return changeList; }

private:
    void note(const Change& change);

    std::chrono::nanoseconds startTime;
    PinLevels startLevels;
    std::vector<Change> changeList;
};
