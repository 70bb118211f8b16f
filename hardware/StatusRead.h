// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Reads a byte that the programmer presents in two halves on the status lines
// SELECT, PAPER END, BUSY and ACK: the upper half while INIT is high, the lower half
// once INIT is low. Leaves INIT low and control bits 4 to 7 cleared. There is no
// handshake: the byte is whatever the lines show at the two reads.
std::uint8_t ReadStatusByte();
