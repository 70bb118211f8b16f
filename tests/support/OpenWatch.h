// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// Notices every open of one file from the moment it is made (inotify).
class OpenWatch {
public:
    explicit OpenWatch(const std::filesystem::path& file);
    ~OpenWatch();
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Whether the file was opened since the watch began or since the last call.
    bool opened();

private:
    int fd;
};
