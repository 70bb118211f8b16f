// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The most that a file of the kernel's parport tree holds, with room to spare: a base
// address pair or a holder's name takes a line.
inline constexpr std::size_t ShortFileLimit = 4096;

// The whole text of a small regular file, such as the kernel's files under /proc.
// Anything else is not opened, or not read where it turns out to be something else
// once open (a FIFO, a device, a folder): no read can wait or run on without end.
// Empty where the file is missing, unreadable, not a regular file or longer than
// ShortFileLimit.
std::optional<std::string> ReadShortFile(const std::filesystem::path& file);
