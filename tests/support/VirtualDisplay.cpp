#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;

// Both ends of a pipe, closed with the object (an end given away is -1).
struct Pipe {
    Pipe()
    {
        if (::pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
    }
    ~Pipe()
    {
        for (int end : ends)
            if (end >= 0)
                ::close(end);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    void closeWriteEnd()
    {
        ::close(ends[1]);
        ends[1] = -1;
    }

    int ends[2] = {-1, -1};
};

// What the server writes on the pipe up to its newline; empty when the pipe closes
// first (the server ended) or the bound passes.
std::string ReadLine(int from, Clock::time_point deadline)
{
    std::string line;
    char byte = 0;
    while (line.empty() || line.back() != '\n') {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{from, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0 || ::read(from, &byte, 1) != 1)
            return {};
        line += byte;
    }
    line.pop_back();
    return line;
}
} // namespace

VirtualDisplay::VirtualDisplay(std::chrono::milliseconds bound)
{
    const auto deadline = Clock::now() + bound;
    Pipe pipe;
    const int numberOut = pipe.ends[1];
    // The server's end stays open across exec, under the same number.
    server.setChildProcessModifier([numberOut] { ::fcntl(numberOut, F_SETFD, 0); });
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.setStandardInputFile(QProcess::nullDevice());
    server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QString::number(numberOut),
                                         QStringLiteral("-screen"), QStringLiteral("0"),
                                         QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
    pipe.closeWriteEnd();
    const std::string number = server.waitForStarted() ? ReadLine(pipe.ends[0], deadline) : std::string();
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        server.kill();
        server.waitForFinished();
        throw std::runtime_error("Xvfb did not come up: " + server.readAll().toStdString());
    }
    display = QStringLiteral(":") + QString::fromStdString(number);
}

VirtualDisplay::~VirtualDisplay()
{
    server.terminate();
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished();
    }
}
