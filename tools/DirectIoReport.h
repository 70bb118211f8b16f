#pragma once

#include "hardware/DirectIoAccess.h"

#include <ostream>

// A paragraph on direct I/O: possible or not, why, and what the capability and the
// lockdown are.
void DescribeDirectIo(const DirectIoAccess& access, std::ostream& out);
