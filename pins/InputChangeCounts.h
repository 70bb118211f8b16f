// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PortPins.h"

#include <array>
#include <optional>

// How often each input pin has changed since the counts were last reset, counted from
// the levels read one after another: a loose wire that flickers keeps counting while a
// sound one stands still.
class InputChangeCounts {
public:
    // The levels read now; the first read only sets where the counting starts from.
    // Pins other than inputs are left out.
    void observe(PortLevels levels);
    // Every count back to 0; a change at the next read still counts.
    void reset();
    // The changes of an input pin since the reset.
    int count(int pin) const { return counts.at(static_cast<std::size_t>(pin - 1)); }

private:
    std::optional<PortLevels> last;
    std::array<int, PortPinCount> counts{};
};
