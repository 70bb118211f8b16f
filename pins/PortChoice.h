// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"
#include "system/ParportDirectory.h"
#include "system/SystemSources.h"

#include <string>

// Which row of the port menu a command works on.

// The row that name names: its caption as the menu writes it (in any case: "LPT1 @378",
// "parport2 @D010"), or the device node of the kernel's port at its base (/dev/parport2).
// Throws CommandLineError where no row of rows is so named.
PortRow NamedRow(const std::string& name, const PortRows& rows, const ParportDirectory& directory);
// The row whose caption is name (in any case); throws CommandLineError where none is.
PortRow RowCaptioned(const std::string& name, const PortRows& rows);

// The first of the rows that velmora-ports judges usable. Where none is, throws
// std::runtime_error saying what stands in the way of each.
PortRow FirstUsableRow(const PortRows& rows, const SystemSources& sources);
