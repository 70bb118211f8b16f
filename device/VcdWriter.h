// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/LineTrace.h"

#include <string>

// The trace as an IEEE 1364 value change dump, times in nanoseconds from the start
// of the trace, every variable a 1-bit wire (sigrok's VCD input reads no wider ones,
// and stops reading at the first value of a wider one):
// - in scope "connector", one wire a pin, named by pin and line (pin02_D0), and the
//   data pins once more as the vector "data", wires data [7] down to data [0];
// - in scope "sequence", the number of the step whose port work runs (0 before the
//   first), wires step [7] down to step [0]: its lowest 8 bits; a pass counts 1 to 14.
// The bits of a vector are declared from the highest down, which GTKWave shows as
// one vector (data[7:0], step[7:0]). Changes that the clock stamped alike, or out of
// order, are moved on to one nanosecond after the change before them, so that no two
// share a time. The dump closes with a last time stamp at end (at least one
// nanosecond after the last change), so that readers give the last levels their
// length.
std::string VcdText(const LineTrace& trace, std::chrono::nanoseconds end);
