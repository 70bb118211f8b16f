// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/DirectIoAccess.h"

#include <ostream>

// A paragraph on direct I/O: possible or not, why, and what the capability and the
// lockdown are.
void DescribeDirectIo(const DirectIoAccess& access, std::ostream& out);
