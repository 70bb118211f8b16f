// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/GroupFile.h"
#include "system/GroupName.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>

namespace {
struct GroupLine {
    std::string_view name;
    unsigned gid;
};

// "name:password:id" with the members after it; empty where the line has no name, no
// id field or an id that is not a number alone.
std::optional<GroupLine> ParseGroupLine(std::string_view line)
{
    const auto nameEnd = line.find(':');
    const auto passwordEnd = nameEnd == std::string_view::npos ? nameEnd : line.find(':', nameEnd + 1);
    if (nameEnd == 0 || passwordEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view field = line.substr(passwordEnd + 1);
    field = field.substr(0, field.find(':'));
    unsigned gid = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), gid);
    if (field.empty() || error != std::errc{} || end != field.data() + field.size())
        return std::nullopt;
    return GroupLine{line.substr(0, nameEnd), gid};
}
} // namespace

std::string GroupNameInFile(const std::filesystem::path& file, unsigned gid)
{
    std::ifstream stream(file);
    std::string line;
    while (std::getline(stream, line)) {
        const auto group = ParseGroupLine(line);
        if (group && group->gid == gid)
            return std::string(group->name);
    }
    return std::to_string(gid);
}

std::string GroupName(unsigned gid)
{
    return GroupNameInFile("/etc/group", gid);
}
