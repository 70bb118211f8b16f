// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/RawIoCapability.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace {
// Reads and changes the capability sets through the raw capget and capset calls. A drop reads all
// sets, clears one bit in three of them and writes everything back, so other capabilities stay as
// they were. Pid 0 in the header means the calling thread.
struct CapabilitySets {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
};

// CAP_SYS_RAWIO is 17, which gives word 0 and mask 0x20000.
constexpr int RawIoWord = CAP_SYS_RAWIO / 32;
constexpr std::uint32_t RawIoBit = 1u << (CAP_SYS_RAWIO % 32);

CapabilitySets ReadCapabilities()
{
    CapabilitySets sets;
    if (syscall(SYS_capget, &sets.header, sets.data) != 0)
        throw std::system_error(errno, std::generic_category(), "capget");
    return sets;
}
} // namespace

void DropRawIoCapability()
{
    CapabilitySets sets = ReadCapabilities();
    sets.data[RawIoWord].effective &= ~RawIoBit;
    // Without the permitted bit, the effective one cannot be raised again.
    sets.data[RawIoWord].permitted &= ~RawIoBit;
    sets.data[RawIoWord].inheritable &= ~RawIoBit;
    if (syscall(SYS_capset, &sets.header, sets.data) != 0)
        throw std::system_error(errno, std::generic_category(), "capset");
}

bool HasRawIoCapability()
{
    return (ReadCapabilities().data[RawIoWord].effective & RawIoBit) != 0;
}
