// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/SystemSources.h"

#include <ostream>

// Writes, for each row of the port menu (the port table's four, then the card ports
// that the kernel lists), the way the program would reach it and whether this user can
// use it (and why not, with what to do and how that lasts past a reboot); then whether
// direct I/O is possible, every other parallel port of the system, and the parallel
// port cards on the PCI bus that no driver has taken, with the command that has
// parport_pc drive each. Only reads: no port is claimed, no register written. Returns
// the exit status: 0 when at least one row of the menu is usable, else 1.
int ReportPorts(const SystemSources& sources, std::ostream& out);
