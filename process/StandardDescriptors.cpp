// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/StandardDescriptors.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {
bool Closed(int descriptor)
{
    return ::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF;
}

// /dev/null on the descriptor; the descriptors below it are open by then, so the
// lowest free number that open() takes is this one, and dup2 covers any other case.
void OpenNullOn(int descriptor)
{
    const int null = ::open("/dev/null", descriptor == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (null < 0)
        std::_Exit(EXIT_FAILURE);
    if (null == descriptor)
        return;
    if (::dup2(null, descriptor) != descriptor)
        std::_Exit(EXIT_FAILURE);
    ::close(null);
}
} // namespace

void OpenClosedStandardDescriptors()
{
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (Closed(descriptor))
            OpenNullOn(descriptor);
    }
}
