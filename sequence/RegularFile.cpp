// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The least a buffer grows by when the file holds more than expected.
constexpr qsizetype LeastGrowth = qsizetype(1) << 16;

// The first buffer is made for the whole file, so that a file is read in one go into
// memory advised for huge pages, with no buffer grown and copied on the way: the load
// that bench/StepFileBench.cpp asks for, 1 GB/s or more from the page cache with a peak
// of at most one and a half times the file size. Begun at 64 KiB and grown as the file
// was read instead, a 1 MiB file took 2.2 ms to load, not 0.2 ms, and a 100 MiB one
// 92 ms, not 52 ms (medians of five runs on one machine). This is the largest first
// buffer: a file of many gigabytes whose text ends early at a NUL needs no more than
// what it holds before the NUL.
constexpr qsizetype FirstBufferLimit = qsizetype(256) << 20;

// The most one read takes, so that the search for a NUL keeps pace with the reads.
constexpr qsizetype ReadPiece = qsizetype(16) << 20;

// A huge page of the common size (x86-64); a smaller buffer cannot hold one.
constexpr qsizetype HugePage = qsizetype(2) << 20;

// Asks for the whole pages of a large buffer to come as huge pages, where the system
// gives them on request (transparent huge pages in "madvise" mode): a read into fresh
// memory then takes one page fault, not 512, for every 2 MiB, and the scans after it
// miss the TLB less. bench/StepFileBench.cpp asks for it: its 100 MiB file loaded in
// 52 ms with the advice and in 93 ms without (1.9 and 1.1 GB/s, on the same machine).
// Only advice: where it is not taken the buffer works the same.
void AdviseHugePages(char* data, qsizetype size)
{
    if (size < HugePage)
        return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(data) + static_cast<std::uintptr_t>(size)) / page * page;
    static_cast<void>(::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE));
}
} // namespace

RegularFile::RegularFile(const QByteArray& path)
    : fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
{
}

RegularFile::~RegularFile()
{
    if (fd >= 0)
        ::close(fd);
}

std::optional<qsizetype> RegularFile::size() const
{
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<qsizetype>(info.st_size);
}

std::optional<QByteArray> RegularFile::readToEnd(qsizetype expected) const
{
    // One byte more than expected, so that the read which finds the end finds it
    // without a buffer of its own.
    QByteArray bytes(std::min(expected + 1, FirstBufferLimit), Qt::Uninitialized);
    AdviseHugePages(bytes.data(), bytes.size());
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled + std::max(filled, LeastGrowth));
        char* const piece = bytes.data() + filled;
        const qsizetype got = readSome(piece, std::min(bytes.size() - filled, ReadPiece));
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        if (const void* nul = std::memchr(piece, '\0', static_cast<std::size_t>(got))) {
            filled += static_cast<const char*>(nul) - piece + 1;
            break;
        }
        filled += got;
    }
    bytes.truncate(filled);
    // A text that ended well before the buffer's end gives the rest back.
    if (bytes.capacity() > 2 * filled + LeastGrowth)
        bytes.squeeze();
    return bytes;
}

qsizetype RegularFile::readSome(char* buffer, qsizetype size) const
{
    ssize_t got;
    do {
        got = ::read(fd, buffer, static_cast<std::size_t>(size));
    } while (got < 0 && errno == EINTR);
    return got;
}
