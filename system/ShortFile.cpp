// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ShortFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
bool IsRegularFile(int descriptor)
{
    struct stat info {};
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

// Up to one byte past the limit, so that a longer file shows; empty on a failed read.
std::optional<std::string> ReadUpToPastLimit(int descriptor)
{
    std::string text(ShortFileLimit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t read = ::read(descriptor, text.data() + got, text.size() - got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    text.resize(got);
    return text;
}
} // namespace

std::optional<std::string> ReadShortFile(const std::filesystem::path& file)
{
    // A look before opening keeps a FIFO or a device from being opened at all; the
    // open itself never waits (O_NONBLOCK), and what it opened is looked at again.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::optional<std::string> text;
    if (IsRegularFile(descriptor))
        text = ReadUpToPastLimit(descriptor);
    ::close(descriptor);
    if (text && text->size() > ShortFileLimit)
        return std::nullopt;
    return text;
}
