// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// The name of the first group with this id in a file of /etc/group's form
// ("name:password:id:members" a line), or the id as a number where no line has it or
// the file cannot be read.
std::string GroupNameInFile(const std::filesystem::path& file, unsigned gid);
