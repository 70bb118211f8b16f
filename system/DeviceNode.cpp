// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/DeviceNode.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
std::string DeviceNumbers(const struct stat& info)
{
    // Taken from st_rdev, the device that the node stands for; st_dev would be the file system
    // that holds the node.
    return std::to_string(major(info.st_rdev)) + ":" + std::to_string(minor(info.st_rdev));
}

std::string OtherFileKind(mode_t mode)
{
    if (S_ISREG(mode))
        return "a regular file";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    return "neither a file nor a device";
}
} // namespace

NodeKind InspectNode(const std::filesystem::path& node)
{
    struct stat info {};
    // stat follows links, so a link to nothing fails with ENOENT and counts as missing. Other
    // failures, such as EACCES on a folder of the path, keep the system's reason in the text.
    if (::stat(node.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {NodeKind::Type::Missing, "missing"};
        return {NodeKind::Type::Unreadable, std::string("not to be looked at (") + std::strerror(errno) + ")"};
    }
    // Has to precede the general test for character devices, which would take a ppdev node too:
    // 99:0 ends here, 1:3 at the next test.
    if (S_ISCHR(info.st_mode) && major(info.st_rdev) == PpdevMajor)
        return {NodeKind::Type::Ppdev, "the character device " + DeviceNumbers(info)};
    if (S_ISCHR(info.st_mode))
        return {NodeKind::Type::OtherDevice, "the character device " + DeviceNumbers(info)};
    if (S_ISBLK(info.st_mode))
        return {NodeKind::Type::OtherDevice, "the block device " + DeviceNumbers(info)};
    return {NodeKind::Type::NotADevice, OtherFileKind(info.st_mode)};
}

int OpenNodeError(const std::filesystem::path& node)
{
    // O_NOCTTY keeps a terminal found at this path from becoming the program's controlling
    // terminal.
    const int descriptor = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    ::close(descriptor);
    return 0;
}
