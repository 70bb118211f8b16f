// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// The stand-in's record of what was done to its ports: one line each, appended to a
// file with a single write, so that nothing is lost when the process ends abruptly and
// the lines of several processes using one file do not mix. Without a file nothing is
// recorded.
class StandInLog {
public:
    StandInLog() = default;
    // Opens the file for appending, creating it; throws std::runtime_error where the
    // system refuses.
    explicit StandInLog(const std::filesystem::path& file);
    ~StandInLog();
    StandInLog(const StandInLog&) = delete;
    StandInLog& operator=(const StandInLog&) = delete;

    void line(const std::string& text) const;

private:
    int fd = -1;
};
