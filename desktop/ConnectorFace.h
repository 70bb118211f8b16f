// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

#include <optional>

// The two faces of a 25-pin connector that a user holds in hand: the PC's socket
// seen from outside, pin 1 upper right and pin 13 upper left, and the cable's plug
// seen from its pins, pin 1 upper left. Pins 1 to 13 form the upper, wider row and
// pins 14 to 25 the lower one, each lower pin between two upper ones.
enum class ConnectorFace { Socket, Plug };

inline constexpr int UpperRowPins = 13;

// Where the pin stands on that face: x from 0 (the left of the upper row) to 12 in
// steps of one pin, the lower row at the halves between; y 0 for the upper row, 1
// for the lower.
QPointF PinSlot(int pin, ConnectorFace face);

// The pin that an arrow key moves to from the pin given, as the face shows them: left
// and right along its row, up and down to the other row's pin beside it (down from
// the upper row to the right, up from the lower row to the left, so that one undoes
// the other; down from the upper row's right end to the left). None past a row's end.
enum class PinStep { Left, Right, Up, Down };
std::optional<int> PinBeside(int pin, PinStep step, ConnectorFace face);
