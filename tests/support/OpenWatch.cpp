// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/OpenWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

// Asks inotify to queue an event for each open of the file; opened() later drains that queue
// without waiting. Draining uses the events up, so an open is reported by one call and not by the
// next.
OpenWatch::OpenWatch(const std::filesystem::path& file) : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    if (fd >= 0 && inotify_add_watch(fd, file.c_str(), IN_OPEN) >= 0)
        return;
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    if (fd >= 0)
        close(fd);
    throw std::runtime_error("cannot watch " + file.string());
}

OpenWatch::~OpenWatch()
{
    close(fd);
}

bool OpenWatch::opened()
{
    // Aligned because the events are read in place through a cast pointer.
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        for (char* at = buffer; at < buffer + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            any = any || (event->mask & IN_OPEN);
            // A record is its fixed part plus len bytes of name, so the step varies.
            at += sizeof(inotify_event) + event->len;
        }
    }
    // On a non-blocking descriptor EAGAIN means that the queue is empty, the usual end of the
    // loop.
    if (got < 0 && errno != EAGAIN)
        throw std::runtime_error("cannot read the open watch");
    return any;
}
