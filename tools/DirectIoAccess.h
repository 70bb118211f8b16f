#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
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

// A paragraph on direct I/O: possible or not, why, and what the capability and the
// lockdown are.
void DescribeDirectIo(const DirectIoAccess& access, std::ostream& out);
