// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/StandardDescriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

namespace {
// What a standard descriptor is after the call: closed, /dev/null opened for reading
// or for writing, or the pipe it was before.
std::string Describe(int descriptor, const struct stat& null, const struct stat& pipe)
{
    struct stat info {};
    // On a closed descriptor fstat fails with EBADF, so a failure here is read as "closed".
    if (::fstat(descriptor, &info) != 0)
        return "closed";
    // Device and inode together identify the pipe, whatever number it is now open under.
    if (info.st_dev == pipe.st_dev && info.st_ino == pipe.st_ino)
        return "the pipe";
    if (!S_ISCHR(info.st_mode) || info.st_rdev != null.st_rdev)
        return "something else";
    // F_GETFL also returns status flags, hence the mask. O_RDONLY is 0 on Linux, so the modes are
    // compared whole, not tested as bits.
    const int access = ::fcntl(descriptor, F_GETFL) & O_ACCMODE;
    return access == O_RDONLY ? "/dev/null to read" : access == O_WRONLY ? "/dev/null to write" : "/dev/null";
}

// In a child whose standard descriptors are all on one pipe, closes those marked and
// calls the function; what each descriptor is then, as "0: ..., 1: ..., 2: ...".
std::string AfterClosing(const std::array<bool, 3>& closed)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    // Descriptors belong to the whole process: closing them in a child leaves the test runner its
    // own.
    const pid_t child = ::fork();
    if (child == 0) {
        struct stat null {}, pipe {};
        ::stat("/dev/null", &null);
        ::fstat(channel[1], &pipe);
        // A copy of the write end numbered 10 or above, out of reach of the loop and the closes
        // below, carries the answer back once 0 to 2 have changed.
        const int report = ::fcntl(channel[1], F_DUPFD_CLOEXEC, 10);
        for (int descriptor = 0; descriptor < 3; ++descriptor)
            closed[descriptor] ? ::close(descriptor) : ::dup2(channel[1], descriptor);
        ::close(channel[0]);
        ::close(channel[1]);
        OpenClosedStandardDescriptors();
        std::string text;
        for (int descriptor = 0; descriptor < 3; ++descriptor)
            text += (descriptor ? ", " : "") + std::to_string(descriptor) + ": " + Describe(descriptor, null, pipe);
        // _exit skips the exit handlers and the flushing of stdio buffers that the child inherited
        // from the test runner.
        const bool written = ::write(report, text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[256];
    // read gives 0 only when no write end is left open: the parent has closed its own above, and
    // the child's go when it exits. With the parent's still open, this loop would never end.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return text;
}

TEST(StandardDescriptorsTest, EachClosedOneGetsDevNullAndTheOpenOnesStay)
{
    const struct {
        std::array<bool, 3> closed;
        const char* expected;
    } cases[] = {
        {{false, false, false}, "0: the pipe, 1: the pipe, 2: the pipe"},
        {{false, false, true}, "0: the pipe, 1: the pipe, 2: /dev/null to write"},
        {{true, false, false}, "0: /dev/null to read, 1: the pipe, 2: the pipe"},
        {{false, true, false}, "0: the pipe, 1: /dev/null to write, 2: the pipe"},
        {{true, false, true}, "0: /dev/null to read, 1: the pipe, 2: /dev/null to write"},
        {{true, true, true}, "0: /dev/null to read, 1: /dev/null to write, 2: /dev/null to write"},
    };
    for (const auto& c : cases) {
        // Names the failing row: {true, false, true} gives "closed 0 2".
        SCOPED_TRACE(std::string("closed ") + (c.closed[0] ? "0 " : "") + (c.closed[1] ? "1 " : "") +
                     (c.closed[2] ? "2" : ""));
        EXPECT_EQ(AfterClosing(c.closed), c.expected);
    }
}
} // namespace
