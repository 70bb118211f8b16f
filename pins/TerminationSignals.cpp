// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {
// Carries signals from a handler to the event loop through a pipe. The handler has no object to
// work on, so the pipe's ends and the earlier handlers are kept at file scope, which limits the
// program to one TerminationSignals at a time.
constexpr std::array<int, 3> Handled{SIGINT, SIGTERM, SIGHUP};

// The pipe's ends; only one object at a time owns them.
int readEnd = -1;
int writeEnd = -1;
std::array<struct sigaction, Handled.size()> previous{};

extern "C" void NoteSignal(int signalNumber)
{
    // The handler can interrupt code that is about to look at errno, and write may change it.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe drops the note: one already waiting is enough to leave.
    [[maybe_unused]] const ssize_t written = write(writeEnd, &number, 1);
    errno = savedErrno;
}

void OpenPipe()
{
    if (readEnd >= 0)
        throw std::logic_error("the termination signals are already handled");
    int ends[2];
    // O_NONBLOCK keeps the handler from waiting on a full pipe and lets readPipe stop at an empty
    // one.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error(std::string("cannot make a pipe for the termination signals: ") + std::strerror(errno));
    readEnd = ends[0];
    writeEnd = ends[1];
}

void ClosePipe()
{
    close(readEnd);
    close(writeEnd);
    readEnd = writeEnd = -1;
}
} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    // The pipe must exist before the handlers are installed, since a signal can arrive at once.
    OpenPipe();
    notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < Handled.size(); ++index)
        sigaction(Handled[index], &action, &previous[index]);
}

TerminationSignals::~TerminationSignals()
{
    for (std::size_t index = 0; index < Handled.size(); ++index)
        sigaction(Handled[index], &previous[index], nullptr);
    // The old handlers are back by now, so NoteSignal is no longer installed when the pipe closes.
    // The notifier goes before the descriptor it watches.
    delete notifier;
    ClosePipe();
}

void TerminationSignals::readPipe()
{
    unsigned char number = 0;
    while (read(readEnd, &number, 1) == 1)
        emit received(number);
}
