// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/DeviceNode.h"
#include "system/DirectIoPort.h"

#include <cstdint>
#include <filesystem>
#include <functional>

// Where the system's port code looks (/proc, /dev, /sys), how it asks whether direct
// I/O would be granted, and how it tells what a device node is. The programs use the
// system's own; tests a tree of their own, a scripted answer of ioperm and, where a
// plain file stands for a ppdev node, an inspector that says so.
struct SystemSources {
    std::filesystem::path procRoot = "/proc";
    std::filesystem::path devRoot = "/dev";
    std::filesystem::path sysRoot = "/sys";
    std::function<int(std::uint16_t base)> probeDirectIo = ProbeDirectIo;
    NodeInspector inspectNode = InspectNode;
};
