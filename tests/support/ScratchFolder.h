// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// A fresh folder of its own in the system's temporary folder, removed with all it
// holds when the object ends (Qt-free, unlike TempWorkDir; the working directory
// stays as it is).
class ScratchFolder {
public:
    // Throws std::runtime_error where the folder cannot be made.
    explicit ScratchFolder(const std::string& prefix = "velmora");
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }

private:
    std::filesystem::path folder;
};
