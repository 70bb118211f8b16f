#include "StepFile.h"

#include "Cp1252.h"
#include "SequenceFaults.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Splits a stream of bytes into lines as they arrive, so that a large file is never
// held twice.
class LineSplitter {
public:
    explicit LineSplitter(QStringList& lines) : lines(lines) {}

    // Takes the next bytes; false once a NUL byte has ended the text.
    bool feed(const char* data, std::size_t size)
    {
        const char* end = data + size;
        while (data != end) {
            if (afterCr) {
                afterCr = false;
                if (*data == '\n') {
                    ++data;
                    continue;
                }
            }
            const char* stop = std::find_if(data, end, [](char c) { return c == '\0' || c == '\r' || c == '\n'; });
            current.append(data, stop - data);
            if (stop == end)
                return true;
            if (*stop == '\0')
                return false;
            emitLine();
            afterCr = *stop == '\r';
            data = stop + 1;
        }
        return true;
    }

    // The end of the text: a line in progress counts, an empty one does not.
    void finish()
    {
        if (!current.isEmpty())
            emitLine();
    }

private:
    void emitLine()
    {
        lines.append(DecodeWindows1252(current));
        current.clear();
    }

    QStringList& lines;
    QByteArray current;
    bool afterCr = false;
};

class OpenFile {
public:
    explicit OpenFile(const QByteArray& path) : fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Only a regular file has an end that a read reaches: a FIFO or a device could
    // block the start for ever or never end.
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
    const OpenFile file(name.toLocal8Bit());
    if (!file.isRegularFile())
        throw FileOpenFault(name.toStdString());
    QStringList lines;
    LineSplitter splitter(lines);
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            throw FileOpenFault(name.toStdString());
        if (got == 0 || !splitter.feed(buffer.data(), static_cast<std::size_t>(got)))
            break;
    }
    splitter.finish();
    return lines;
}
