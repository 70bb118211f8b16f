#pragma once

#include "sim/LineTrace.h"

#include <string>

// The trace as an IEEE 1364 value change dump: one 1-bit wire a pin, named by pin
// and line (pin02_D0), times in nanoseconds from the start of the trace. Changes
// that the clock stamped alike, or out of order, are moved on to one nanosecond
// after the change before them, so that no two share a time. The dump closes with
// a last time stamp at end (at least one nanosecond after the last change), so that
// readers give the last levels their length.
std::string VcdText(const LineTrace& trace, std::chrono::nanoseconds end);
