// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/DirectIoAccess.h"

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {
// The capability's bit number in the kernel's masks: bit 17 is 0x20000.
constexpr int CapSysRawIo = 17;

// Empty when the answer is unknown: the file cannot be read, has no CapEff line, or the line holds
// no hex number.
std::optional<bool> HasRawIo(const std::filesystem::path& status)
{
    std::ifstream stream(status);
    std::string line;
    while (std::getline(stream, line)) {
        if (!line.starts_with("CapEff:"))
            continue;
        std::istringstream field(line.substr(7));
        unsigned long long mask = 0;
        if (!(field >> std::hex >> mask))
            return std::nullopt;
        return (mask >> CapSysRawIo & 1) != 0;
    }
    return std::nullopt;
}

// The mode in brackets, as in "[none] integrity confidentiality".
std::optional<std::string> LockdownMode(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::string text;
    if (!std::getline(stream, text))
        return std::nullopt;
    const auto open = text.find('[');
    const auto close = text.find(']', open);
    // Without brackets the whole line counts as the mode. In "none [integrity] confidentiality"
    // the brackets are at 5 and 15, so nine characters from 6 on are taken: "integrity".
    if (open == std::string::npos || close == std::string::npos)
        return text;
    return text.substr(open + 1, close - open - 1);
}

// A mode that could not be read counts as no lockdown.
bool LockedDown(const DirectIoAccess& access)
{
    return access.lockdown && *access.lockdown != "none";
}
} // namespace

DirectIoAccess CheckDirectIo(const std::function<int(std::uint16_t)>& probe, std::uint16_t base,
                             const std::filesystem::path& procRoot, const std::filesystem::path& sysRoot)
{
    return {probe(base), HasRawIo(procRoot / "self/status"), LockdownMode(sysRoot / "kernel/security/lockdown")};
}

std::string DirectIoRefusal(const DirectIoAccess& access)
{
    if (access.refusal == ENOSYS)
        return "does not exist on this kernel";
    if (LockedDown(access))
        return "is forbidden by kernel lockdown (" + *access.lockdown + ")";
    // An empty rawIo does not equal false, so an unknown capability falls through to the general
    // wording instead of being reported as lacking.
    if (access.rawIo == false)
        return "needs CAP_SYS_RAWIO";
    return "is refused by the kernel";
}

std::string DirectIoRemedy(const DirectIoAccess& access)
{
    // The two cases in which direct access stays shut whatever the process's capabilities, so the
    // kernel's own driver is named as the only way.
    if (access.refusal == ENOSYS || LockedDown(access))
        return "Only a port that the kernel drives can be used here, through its /dev/parportN";
    return "Rather let the kernel drive the port (sudo modprobe parport_pc ppdev) and use its /dev/parportN";
}
