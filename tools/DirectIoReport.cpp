// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/DirectIoReport.h"

#include <cstring>

namespace {
// Keeps an unknown capability apart from a missing one; the empty case has to be handled before
// the value is read.
std::string RawIoText(const std::optional<bool>& rawIo)
{
    if (!rawIo)
        return "unknown (no CapEff line in the process status)";
    return *rawIo ? "present" : "missing";
}
} // namespace

void DescribeDirectIo(const DirectIoAccess& access, std::ostream& out)
{
    out << "Direct I/O on this machine: " << (access.allowed() ? "possible" : "not possible") << '\n';
    // The cause and the remedy appear only on a refusal, because a refusal of 0 means granted and
    // carries no errno to put into words.
    if (!access.allowed())
        out << "  - direct port I/O " << DirectIoRefusal(access) << " (ioperm: " << std::strerror(access.refusal)
            << "). " << DirectIoRemedy(access) << ".\n";
    out << "  Capability CAP_SYS_RAWIO: " << RawIoText(access.rawIo) << '\n';
    out << "  Kernel lockdown: " << access.lockdown.value_or("none (the kernel shows no lockdown setting)") << '\n';
}
