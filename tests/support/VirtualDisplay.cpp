// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <stdexcept>
#include <string>

namespace {
using Clock = std::chrono::steady_clock;

// The display numbers drawn from: above those that servers started without a number
// take (the lowest free), so that a server that another test is just ending cannot
// remove the socket of a new one that took its number.
constexpr int FirstDrawnNumber = 1000;
constexpr int LastDrawnNumber = 30999;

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
    std::random_device seed;
    std::uniform_int_distribution<int> numbers(FirstDrawnNumber, LastDrawnNumber);
    std::string told;
    while (told.empty() && Clock::now() < deadline)
        told = startServer(numbers(seed), deadline);
    if (told.empty())
        throw std::runtime_error("Xvfb did not come up: " + server.readAll().toStdString());
    display = QStringLiteral(":") + QString::fromStdString(told);
}

std::string VirtualDisplay::startServer(int number, std::chrono::steady_clock::time_point deadline)
{
    Pipe pipe;
    const int numberOut = pipe.ends[1];
    // The server's end stays open across exec, under the same number.
    server.setChildProcessModifier([numberOut] { ::fcntl(numberOut, F_SETFD, 0); });
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.setStandardInputFile(QProcess::nullDevice());
    server.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"),
                                         QString::number(numberOut), QStringLiteral("-screen"), QStringLiteral("0"),
                                         QStringLiteral("1280x1024x24"), QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
    pipe.closeWriteEnd();
    const std::string told = server.waitForStarted() ? ReadLine(pipe.ends[0], deadline) : std::string();
    if (told == std::to_string(number))
        return told;
    // The number was in use (the server ended) or the bound passed.
    server.kill();
    server.waitForFinished();
    return {};
}

VirtualDisplay::~VirtualDisplay()
{
    server.terminate();
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished();
    }
}
