// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A range of I/O port addresses, first and last inside.
struct IoRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    friend bool operator==(const IoRange&, const IoRange&) = default;
};

// A parallel port controller on the PCI bus (PCI class 0x0701xx) as sysfs shows it.
struct PciParallelCard {
    std::string address;          // the bus address, "0000:03:00.0"
    std::uint16_t vendor = 0;
    std::uint16_t device = 0;
    std::vector<IoRange> ioRanges; // its I/O port ranges in the order of its resources
};

// The parallel port cards under <sysRoot>/bus/pci/devices that no kernel driver has
// taken (the device has no `driver` link), in the order of their addresses. A card
// whose files cannot be read is left out: the report names what it can read.
std::vector<PciParallelCard> UntakenParallelCards(const std::filesystem::path& sysRoot);
