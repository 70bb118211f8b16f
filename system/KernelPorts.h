// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One parallel port that the kernel lists under /proc/sys/dev/parport.
struct KernelPort {
    int number;                        // the N of parportN
    std::optional<std::uint64_t> base; // the first number of base-addr; empty when unreadable
    std::filesystem::path node;        // its ppdev device /dev/parportN, present or not
};

// The kernel's ports as one reading of its list found them, in the order of N, with
// the ports at each base found at once (a menu of thousands of card rows is judged in
// time linear in their number).
class KernelPorts {
public:
    KernelPorts() = default;
    // The ports in the order of N; failure: why the list could not be read to its end,
    // empty where it was read whole.
    KernelPorts(std::vector<KernelPort> ports, std::string failure);

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }
    bool empty() const { return list.empty(); }
    std::size_t size() const { return list.size(); }
    const KernelPort& operator[](std::size_t index) const { return list[index]; }
    const std::string& failure() const { return readFailure; }

    // The port of the lowest N whose base is base; nullptr where none has it.
    const KernelPort* at(std::uint64_t base) const;
    // A port (the lowest N) not at base that has one of its three registers among
    // those from base; nullptr where none has.
    const KernelPort* overlapping(std::uint64_t base) const;

private:
    std::vector<KernelPort> list;
    std::string readFailure;
    std::unordered_map<std::uint64_t, std::size_t> firstAt;
};
