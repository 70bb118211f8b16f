// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/DirectIoPort.h"

#include <cstdint>
#include <filesystem>
#include <functional>

// Where the system's port code looks (/proc, /dev, /sys), and how it asks whether
// direct I/O would be granted. The programs use the system's own; tests a tree of
// their own and a scripted answer of ioperm.
struct SystemSources {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path devRoot = "/dev";
    std::filesystem::path sysRoot = "/sys";
    std::function<int(std::uint16_t base)> probeDirectIo = ProbeDirectIo;
};
