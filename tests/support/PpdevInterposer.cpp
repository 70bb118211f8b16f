// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in ppdev as a library loaded into any dynamically linked program ahead of
// the C library (LD_PRELOAD): the open of a node that its configuration serves (the
// file that VELMORA_PPDEV_STANDIN names) gives a descriptor of the stand-in's own, on
// which the ppdev ioctls reach the stand-in's port and the device plugged into it; close
// ends that file. Everything else goes to the C library unchanged. The descriptor is an
// unconnected socket, so that a read or a write on it fails, as the stand-in moves no
// data that way. A configuration that cannot be read ends the program at its load, with
// the reason on standard error. The ports live in the process: a child made by fork
// has a copy of its own. An openat relative to a directory other than the working one
// reaches the C library alone.
#undef _FORTIFY_SOURCE

#include "tests/support/PpdevStandIn.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* ConfigVariable = "VELMORA_PPDEV_STANDIN";

using OpenFunction = int (*)(const char*, int, ...);
using OpenAtFunction = int (*)(int, const char*, int, ...);
using CloseFunction = int (*)(int);
using IoctlFunction = int (*)(int, unsigned long, ...);

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Set while the stand-in itself works, so that what it calls of the C library reaches
// the C library.
thread_local bool inStandIn = false;

class InStandIn {
public:
    InStandIn() { inStandIn = true; }
    ~InStandIn() { inStandIn = false; }
    InStandIn(const InStandIn&) = delete;
    InStandIn& operator=(const InStandIn&) = delete;
};

std::mutex standInLock;

std::unique_ptr<PpdevStandIn> Load()
{
    const char* config = std::getenv(ConfigVariable);
    if (!config)
        return nullptr;
    InStandIn working;
    try {
        return std::make_unique<PpdevStandIn>(ReadStandInConfig(config));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora ppdev stand-in (%s): %s\n", ConfigVariable, error.what());
        std::_Exit(EXIT_FAILURE);
    }
}

// The stand-in of this process, or nullptr where no configuration is named. It lives
// until the process ends, never destroyed: threads of the program may still use their
// ports while its exit runs the destructors.
PpdevStandIn* StandIn()
{
    static PpdevStandIn* const standIn = Load().release();
    return standIn;
}

// Loads the configuration when the library is loaded, so that a wrong one shows at once.
[[gnu::constructor]] void LoadAtStart()
{
    StandIn();
}

std::optional<PpdevStandIn::Identity> IdentityOf(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return std::nullopt;
    return PpdevStandIn::Identity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

// The descriptor of a new open file of the port, or -1 with errno set.
int OpenPort(PpdevStandIn& standIn, StandInPort& port, int flags)
{
    const int type = SOCK_STREAM | ((flags & O_CLOEXEC) ? SOCK_CLOEXEC : 0) | ((flags & O_NONBLOCK) ? SOCK_NONBLOCK : 0);
    const int fd = socket(AF_UNIX, type, 0);
    if (fd < 0)
        return -1;
    const auto identity = IdentityOf(fd);
    if (!identity) {
        const int error = errno;
        Next<CloseFunction>("close")(fd);
        errno = error;
        return -1;
    }
    standIn.opened(fd, *identity, port);
    return fd;
}

// The descriptor of the stand-in's port at path, or nothing where it serves no port
// there; -1 with errno set where the open fails.
std::optional<int> OpenServed(int directory, const char* path, int flags)
{
    if (inStandIn || !path || (directory != AT_FDCWD && path[0] != '/'))
        return std::nullopt;
    PpdevStandIn* standIn = StandIn();
    if (!standIn)
        return std::nullopt;
    const std::lock_guard<std::mutex> locked(standInLock);
    InStandIn working;
    try {
        StandInPort* port = standIn->portAt(path);
        if (!port)
            return std::nullopt;
        return OpenPort(*standIn, *port, flags);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora ppdev stand-in: open of %s: %s\n", path, error.what());
        errno = EIO;
        return -1;
    }
}

mode_t ModeArgument(int flags, va_list arguments)
{
    const bool creates = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    return creates ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

// The ioctl's result on the stand-in's file, or nothing where fd is not one.
std::optional<int> ServeRequest(int fd, unsigned long request, void* argument)
{
    if (inStandIn)
        return std::nullopt;
    PpdevStandIn* standIn = StandIn();
    if (!standIn)
        return std::nullopt;
    const std::lock_guard<std::mutex> locked(standInLock);
    if (!standIn->knows(fd))
        return std::nullopt;
    InStandIn working;
    try {
        const auto identity = IdentityOf(fd);
        const auto result = standIn->serve(fd, identity.value_or(PpdevStandIn::Identity{}), request, argument);
        if (result && *result < 0) {
            errno = -*result;
            return -1;
        }
        return result;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora ppdev stand-in: ioctl 0x%lX: %s\n", request, error.what());
        errno = EIO;
        return -1;
    }
}

void Forget(int fd)
{
    if (inStandIn)
        return;
    PpdevStandIn* standIn = StandIn();
    if (!standIn)
        return;
    const std::lock_guard<std::mutex> locked(standInLock);
    InStandIn working;
    try {
        standIn->closed(fd);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora ppdev stand-in: close: %s\n", error.what());
    }
}
} // namespace

extern "C" {
[[gnu::visibility("default")]] int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    if (const auto served = OpenServed(AT_FDCWD, path, flags))
        return *served;
    static const auto next = Next<OpenFunction>("open");
    return next(path, flags, mode);
}

[[gnu::visibility("default")]] int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    if (const auto served = OpenServed(AT_FDCWD, path, flags))
        return *served;
    static const auto next = Next<OpenFunction>("open64");
    return next(path, flags, mode);
}

[[gnu::visibility("default")]] int __open_2(const char* path, int flags)
{
    if (const auto served = OpenServed(AT_FDCWD, path, flags))
        return *served;
    static const auto next = Next<int (*)(const char*, int)>("__open_2");
    return next(path, flags);
}

[[gnu::visibility("default")]] int __open64_2(const char* path, int flags)
{
    if (const auto served = OpenServed(AT_FDCWD, path, flags))
        return *served;
    static const auto next = Next<int (*)(const char*, int)>("__open64_2");
    return next(path, flags);
}

[[gnu::visibility("default")]] int openat(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    if (const auto served = OpenServed(directory, path, flags))
        return *served;
    static const auto next = Next<OpenAtFunction>("openat");
    return next(directory, path, flags, mode);
}

[[gnu::visibility("default")]] int openat64(int directory, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    if (const auto served = OpenServed(directory, path, flags))
        return *served;
    static const auto next = Next<OpenAtFunction>("openat64");
    return next(directory, path, flags, mode);
}

[[gnu::visibility("default")]] int close(int fd)
{
    Forget(fd);
    static const auto next = Next<CloseFunction>("close");
    return next(fd);
}

[[gnu::visibility("default")]] int ioctl(int fd, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (const auto served = ServeRequest(fd, request, argument))
        return *served;
    static const auto next = Next<IoctlFunction>("ioctl");
    return next(fd, request, argument);
}
}
