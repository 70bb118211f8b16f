// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"
#include "system/KernelPorts.h"

#include <string>

// The ports that the kernel lists at bases outside the port table: on a PC of today
// nearly always a PCIe or ExpressCard card, whose firmware gives it an I/O base of its
// own (0xD010, 0xE800, ...). Each becomes a row "parportN @BASE" of the port menu, in
// the kernel's order; a port whose base cannot be read, or leaves no room for its three
// registers below 0x10000, is left out, as is a second port at a base already in the
// menu. Linear in the number of ports.
PortRows CardPortRows(const KernelPorts& ports);

// The caption of the menu row that reaches the kernel's port: its table row's where
// it sits at a base of the table, else "parport2 @D010".
std::string KernelPortCaption(const KernelPort& port);

// The rows of the port menu: the port table's four, then the card ports.
PortRows MenuPortRows(const KernelPorts& ports);
