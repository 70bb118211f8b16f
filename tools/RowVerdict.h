// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortDiagnosis.h"
#include "hardware/PortTable.h"

#include <ostream>

// One row of the port menu as velmora-ports reports it: what a card row is, the route
// in words, then whether it is usable, and why not with what to do.
void DescribeRow(const PortRow& row, const PortVerdict& verdict, std::ostream& out);
