// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/InputChangeCounts.h"

void InputChangeCounts::observe(PortLevels levels)
{
    const PortLevels inputs = levels & PinsWithRole(PinRole::Input);
    if (last) {
        // The exclusive or leaves a bit set for each input that differs from the previous read; a
        // pin that changed and returned between two reads goes uncounted.
        const PortLevels changed = inputs ^ *last;
        for (int pin = 1; pin <= PortPinCount; ++pin)
            counts[static_cast<std::size_t>(pin - 1)] += LevelOfPin(changed, pin) ? 1 : 0;
    }
    last = inputs;
}

void InputChangeCounts::reset()
{
    counts.fill(0);
}
