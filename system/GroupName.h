// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The name of the group with this id, or the id as a number where no group has it.
// Two units define it, and a program links one (system/CMakeLists.txt): the C library's
// name service (GroupLookup.cpp), which also knows the groups of a directory service,
// or /etc/group read directly (GroupFile.cpp), for programs that carry their own C
// library and so cannot load the name service's modules.
std::string GroupName(unsigned gid);
