// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/SystemSources.h"

#include <ostream>

// Writes, for each row of the port menu (the port table's four, then the card ports
// that the kernel lists), the way the program would reach it and whether this user can
// use it (and why not); then whether direct I/O is possible and every other parallel
// port of the system. Only reads: no port is claimed, no register written. Returns the
// exit status: 0 when at least one row of the menu is usable, else 1.
int ReportPorts(const SystemSources& sources, std::ostream& out);
