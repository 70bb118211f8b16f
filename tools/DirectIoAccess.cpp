/*
 * Gathers three facts about direct port I/O, namely the probe's result, the effective capability
 * set and the lockdown mode, and words them as a paragraph. CheckDirectIo fills the struct from
 * the probe and two small kernel files, and DescribeDirectIo prints it. The probe's result alone
 * decides between possible and not possible; the other two help to explain a refusal and are
 * printed either way. A file that cannot be read leaves its value empty instead of failing the
 * check.
 */
#include "tools/DirectIoAccess.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
// A bit number within the CapEff mask, not a mask itself.
constexpr int CapSysRawIo = 17;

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
        // The shift binds tighter than &, so this tests bit 17 alone: the mask 20000 (hex) gives
        // true, 1FFFF gives false.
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
    // For "[none] integrity" open is 0 and close 5, which gives "none". Without a bracket pair the
    // whole line is returned.
    const auto open = text.find('[');
    const auto close = text.find(']', open);
    if (open == std::string::npos || close == std::string::npos)
        return text;
    return text.substr(open + 1, close - open - 1);
}

bool LockedDown(const DirectIoAccess& access)
{
    return access.lockdown && *access.lockdown != "none";
}

std::string WhyRefused(const DirectIoAccess& access)
{
    if (access.refusal == ENOSYS)
        return "this kernel has no port I/O at all (ioperm: " + std::string(std::strerror(ENOSYS)) +
               "); here only a port that the kernel drives can be used, through its /dev/parportN";
    if (LockedDown(access))
        return "kernel lockdown (" + *access.lockdown + ") forbids direct port I/O";
    // Holds only for a capability known to be missing: an empty rawIo is not equal to false and
    // falls through to the plain errno text.
    if (access.rawIo == false)
        return "this user lacks the capability CAP_SYS_RAWIO that direct port I/O needs; "
               "rather let the kernel drive the port (sudo modprobe parport_pc ppdev) and use its /dev/parportN";
    return "the kernel refuses it (ioperm: " + std::string(std::strerror(access.refusal)) + ")";
}

std::string RawIoText(const std::optional<bool>& rawIo)
{
    if (!rawIo)
        return "unknown (no CapEff line in the process status)";
    return *rawIo ? "present" : "missing";
}
} // namespace

DirectIoAccess CheckDirectIo(const std::function<int(std::uint16_t)>& probe, std::uint16_t base,
                             const std::filesystem::path& procRoot, const std::filesystem::path& sysRoot)
{
    return {probe(base), HasRawIo(procRoot / "self/status"), LockdownMode(sysRoot / "kernel/security/lockdown")};
}

void DescribeDirectIo(const DirectIoAccess& access, std::ostream& out)
{
    out << "Direct I/O on this machine: " << (access.allowed() ? "possible" : "not possible") << '\n';
    if (!access.allowed())
        out << "  - " << WhyRefused(access) << '\n';
    out << "  Capability CAP_SYS_RAWIO: " << RawIoText(access.rawIo) << '\n';
    out << "  Kernel lockdown: " << access.lockdown.value_or("none (the kernel shows no lockdown setting)") << '\n';
}
