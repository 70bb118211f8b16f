#include "sequence/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The least a buffer grows by when the file holds more than expected.
constexpr qsizetype LeastGrowth = qsizetype(1) << 16;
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
    QByteArray bytes(expected + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled + std::max(filled, LeastGrowth));
        const qsizetype got = readSome(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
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
