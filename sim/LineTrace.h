#pragma once

#include "sim/ConnectorPins.h"

#include <chrono>
#include <vector>

// Every change of the connector's levels, with the monotonic time at which it
// happened, from the levels at the start of the trace on.
class LineTrace {
public:
    struct Change {
        std::chrono::nanoseconds at;
        PinLevels levels;
    };

    LineTrace(std::chrono::nanoseconds start, PinLevels levels) : startTime(start), startLevels(levels) {}

    // Notes the levels at that time; nothing when no pin changed.
    void record(std::chrono::nanoseconds at, PinLevels levels);

    std::chrono::nanoseconds start() const { return startTime; }
    PinLevels initialLevels() const { return startLevels; }
    PinLevels currentLevels() const { return changeList.empty() ? startLevels : changeList.back().levels; }
    const std::vector<Change>& changes() const { return changeList; }

private:
    std::chrono::nanoseconds startTime;
    PinLevels startLevels;
    std::vector<Change> changeList;
};
