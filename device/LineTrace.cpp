// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/LineTrace.h"

// Appends a change only where pins or step differ from the latest one, each kind of record
// carrying the other's current value over.
void LineTrace::record(std::chrono::nanoseconds at, PinLevels levels)
{
    note({at, levels, currentStep()});
}

void LineTrace::recordStep(std::chrono::nanoseconds at, std::int32_t step)
{
    note({at, currentLevels(), step});
}

void LineTrace::note(const Change& change)
{
    if (change.levels != currentLevels() || change.step != currentStep())
        changeList.push_back(change);
}
