// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "system/DeviceNode.h"
#include "system/KernelPorts.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Who holds a kernel port at this moment, as its devices/active says.
struct PortHolder {
    enum class State { Free, Held, Unknown };
    State state;
    std::string name; // the holder, when Held
};

// The kernel's list of parallel ports and their ppdev device nodes. Every call reads
// the files anew, each a short regular file read without waiting (see ReadShortFile):
// a damaged tree gives ports whose base or holder cannot be read, never a hang. The two
// roots stand in for /proc and /dev, the inspector for the look at a node (tests point
// them at a tree of their own).
class ParportDirectory {
public:
    ParportDirectory();
    ParportDirectory(std::filesystem::path procRoot, std::filesystem::path devRoot,
                     NodeInspector inspector = InspectNode);

    // False when the kernel has no parallel port driver loaded (no /proc/sys/dev/parport).
    bool driverLoaded() const;
    const std::filesystem::path& folder() const { return parportDir; }
    // Every parportN, in the order of N; where the list cannot be read to its end, the
    // ports read until then and why.
    KernelPorts ports() const;
    // The first port whose base address is base.
    std::optional<KernelPort> portAt(std::uint64_t base) const;
    PortHolder holder(const KernelPort& port) const;
    std::filesystem::path activeFile(const KernelPort& port) const;
    // What stands at the port's device node.
    NodeKind node(const KernelPort& port) const { return inspector(port.node); }

private:
    std::filesystem::path parportDir;
    std::filesystem::path devRoot;
    NodeInspector inspector;
};
