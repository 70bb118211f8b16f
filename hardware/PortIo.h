// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/ScopedHook.h"

#include <cstdint>

class PortBus;

// Installs the bus behind PortOut and PortIn and returns the one it replaces; the
// caller keeps ownership and keeps it alive while it is installed. nullptr leaves no
// bus: every access is refused.
PortBus* UsePortBus(PortBus* bus);
// A bus installed for the life of the object, and the previous one again after it.
using ScopedPortBus = ScopedHook<PortBus*, UsePortBus>;

void PortOut(std::uint16_t address, std::uint8_t value);
std::uint8_t PortIn(std::uint16_t address);

// Read-modify-write of single lines: the register is read anew every time, ORed
// with the mask (set) or ANDed with its complement (clear), and written back.
void SetPortBits(std::uint16_t address, std::uint8_t mask);
void ClearPortBits(std::uint16_t address, std::uint8_t mask);
