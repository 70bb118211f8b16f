// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/GroupName.h"

#include <grp.h>

#include <vector>

// Asks the C library for the group and copies its name out of the local buffer; an error or a
// missing entry gives the number instead.
std::string GroupName(unsigned gid)
{
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    if (getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return found->gr_name;
    return std::to_string(gid);
}
