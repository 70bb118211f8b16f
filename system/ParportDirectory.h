// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One parallel port that the kernel lists under /proc/sys/dev/parport.
struct KernelPort {
    int number;                        // the N of parportN
    std::optional<std::uint64_t> base; // the first number of base-addr; empty when unreadable
    std::filesystem::path node;        // its ppdev device /dev/parportN, present or not
};

// Who holds a kernel port at this moment, as its devices/active says.
struct PortHolder {
    enum class State { Free, Held, Unknown };
    State state;
    std::string name; // the holder, when Held
};

// The kernel's list of parallel ports and their ppdev device nodes. Every call reads
// the files anew. The two roots stand in for /proc and /dev (tests point them at a
// tree of their own).
class ParportDirectory {
public:
    ParportDirectory();
    ParportDirectory(std::filesystem::path procRoot, std::filesystem::path devRoot);

    // False when the kernel has no parallel port driver loaded (no /proc/sys/dev/parport).
    bool driverLoaded() const;
    const std::filesystem::path& folder() const { return parportDir; }
    // Every parportN, in the order of N.
    std::vector<KernelPort> ports() const;
    // The first port whose base address is base.
    std::optional<KernelPort> portAt(std::uint64_t base) const;
    PortHolder holder(const KernelPort& port) const;
    std::filesystem::path activeFile(const KernelPort& port) const;

private:
    std::filesystem::path parportDir;
    std::filesystem::path devRoot;
};
