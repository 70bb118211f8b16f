#include "sequence/StepFile.h"

#include "sequence/SequenceFaults.h"
#include "sequence/StepLines.h"

#include <QByteArray>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Only a regular file has an end that a read reaches: a FIFO or a device could block
// the start for ever or never end, and opening some devices acts on them (a tape
// rewinds, a watchdog starts). So such a file is refused before it is opened, and
// again after, in case the name was switched in between.
bool NamesRegularFile(const QByteArray& path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

class OpenFile {
public:
    explicit OpenFile(const QByteArray& path) : fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isRegularFile() const
    {
        struct stat info {};
        return fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    }

    // Bytes read, 0 at the end, -1 on an error.
    ssize_t read(char* buffer, std::size_t size) const
    {
        ssize_t got;
        do {
            got = ::read(fd, buffer, size);
        } while (got < 0 && errno == EINTR);
        return got;
    }

private:
    int fd;
};
} // namespace

bool StepFileExists(const QString& name)
{
    struct stat info {};
    return ::stat(name.toLocal8Bit().constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

QStringList LoadStepFile(const QString& name)
{
    const QByteArray path = name.toLocal8Bit();
    if (!NamesRegularFile(path))
        throw FileOpenFault(name.toStdString());
    const OpenFile file(path);
    if (!file.isRegularFile())
        throw FileOpenFault(name.toStdString());
    StepLineSplitter splitter;
    std::array<char, StepFileChunkSize> buffer{};
    for (;;) {
        const ssize_t got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            throw FileOpenFault(name.toStdString());
        if (got == 0 || !splitter.feed(QByteArrayView(buffer.data(), got)))
            break;
    }
    return splitter.finish();
}
