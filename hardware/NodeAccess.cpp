// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/NodeAccess.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {
// Falls back to the number as text when the group has no entry or the lookup fails.
std::string GroupName(gid_t gid)
{
    // The found name points into this buffer, so it is copied into the returned string before the
    // buffer is freed.
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(gid);
}

// "rw-rw----" for the permission bits of the mode.
std::string ModeText(mode_t mode)
{
    const char letters[] = {'r', 'w', 'x'};
    std::string text;
    // Goes from the owner's read bit down to the others' execute bit; bit 5 gives index 0, the
    // group's r.
    for (int bit = 8; bit >= 0; --bit)
        text += (mode >> bit & 1) ? letters[(8 - bit) % 3] : '-';
    return text;
}

Problem PermissionProblem(const std::filesystem::path& node)
{
    struct stat info {};
    if (stat(node.c_str(), &info) != 0)
        return {"this user may not read and write " + node.string(), "permission denied", {}};
    const std::string group = GroupName(info.st_gid);
    Problem problem{node.string() + " belongs to group " + group + ", and this user may not read and write it",
                    "permission denied; its mode is " + ModeText(info.st_mode), {}};
    // Joining is not suggested for group 0, root's own; the fix then stays empty.
    if (info.st_gid != 0)
        problem.fix = "Join the group with sudo adduser $USER " + group + " and log in again";
    return problem;
}
} // namespace

std::optional<Problem> NodeAccessProblem(const std::filesystem::path& node)
{
    // AT_EACCESS checks with the effective user and group, as opening the node would, not the real
    // ones.
    if (faccessat(AT_FDCWD, node.c_str(), R_OK | W_OK, AT_EACCESS) == 0)
        return std::nullopt;
    // Saved at once, since later calls may overwrite errno.
    const int error = errno;
    if (error == EACCES || error == EPERM)
        return PermissionProblem(node);
    return Problem{"cannot use " + node.string() + ": " + std::strerror(error), {}, {}};
}
