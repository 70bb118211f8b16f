// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PortPins.h"

#include <QString>

#include <vector>

// The pin's line ("D0", "PAPER END", "GND") and role ("out", "in", "ground") as text.
QString LineText(const PortPin& pin);
QString RoleText(PinRole role);
// "high" or "low".
QString LevelText(bool high);

// The pin as a screen reader reads it: "pin 2, D0, out, high"; a ground pin, which has
// no level of its own, "pin 18, GND, ground".
QString PinReading(const PortPin& pin, bool high);

// The connector's 17 signal pins, in the order of their numbers.
std::vector<PortPin> SignalPins();
