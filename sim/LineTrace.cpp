/*
 * Compares new levels with the latest entry, or the starting levels, before appending.
 */
#include "sim/LineTrace.h"

void LineTrace::record(std::chrono::nanoseconds at, PinLevels levels)
{
    if (levels != currentLevels())
        changeList.push_back({at, levels});
}
