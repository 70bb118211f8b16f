// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// What decides whether this process may use direct port I/O.
struct DirectIoAccess {
    int refusal;                         // 0 where ioperm grants the ports, else its errno
    std::optional<bool> rawIo;           // CAP_SYS_RAWIO in the effective set; empty when unknown
    std::optional<std::string> lockdown; // the kernel's lockdown mode; empty without lockdown support

    bool allowed() const { return refusal == 0; }
};

// Asks probe (ioperm granted and given back) for the ports at base, and reads the
// capability from <procRoot>/self/status and the lockdown from
// <sysRoot>/kernel/security/lockdown.
DirectIoAccess CheckDirectIo(const std::function<int(std::uint16_t)>& probe, std::uint16_t base,
                             const std::filesystem::path& procRoot, const std::filesystem::path& sysRoot);

// Why direct port I/O is refused, in a few words that follow "direct port I/O":
// "needs CAP_SYS_RAWIO", "is forbidden by kernel lockdown (integrity)", ...
std::string DirectIoRefusal(const DirectIoAccess& access);

// Where direct port I/O is refused, what to use instead.
std::string DirectIoRemedy(const DirectIoAccess& access);
