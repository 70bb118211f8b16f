// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StandInLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

// Appends each line with one write to a descriptor held open for the object's life. O_APPEND puts
// a write at the file's current end even when other processes add to it, and O_CLOEXEC closes the
// descriptor on exec. A default-made log keeps -1 and drops its lines.
StandInLog::StandInLog(const std::filesystem::path& file)
    : fd(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644))
{
    if (fd < 0)
        throw std::runtime_error("cannot open the log " + file.string() + " (" + std::strerror(errno) + ")");
}

StandInLog::~StandInLog()
{
    if (fd >= 0)
        close(fd);
}

void StandInLog::line(const std::string& text) const
{
    if (fd < 0)
        return;
    const std::string whole = text + "\n";
    // A failed or short write is reported on stderr and does not throw, so the caller carries on.
    if (write(fd, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size()))
        std::fprintf(stderr, "velmora ppdev stand-in: a line of the log was not written whole (%s): %s\n",
                     std::strerror(errno), text.c_str());
}
