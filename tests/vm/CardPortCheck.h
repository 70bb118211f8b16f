// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"

// The port of a PCIe card as the VM emulates it (run-vm-test), at a base outside the
// port table, and the row of the port menu that the program makes of it in the ppdev
// phase, where the kernel numbers it parport2 (guest-init: io=0x378,0x278,0xd010).
inline const PortRow CardRow{"parport2 @D010", 0xD010};

// Builds the port menu as the program's start does (the table's four rows, then the
// card's) and, on the card's row of that menu, walks the program's own pass of the
// steps through ppdev, checked as the port at 0x378 is; then chooses LPT1 and checks
// that the card's port is free again for the kernel's other users.
void CheckCardPort();
