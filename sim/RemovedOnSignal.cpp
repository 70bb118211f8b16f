// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RemovedOnSignal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace {
constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t SignalCount = sizeof Signals / sizeof Signals[0];

// What the handler needs, set before it is installed; only async-signal-safe calls
// read it.
volatile sig_atomic_t armed = 0;
int folderDescriptor = -1;
char fileName[32];
struct sigaction previous[SignalCount];
bool installed[SignalCount];

std::size_t IndexOf(int signal)
{
    std::size_t index = 0;
    while (index + 1 < SignalCount && Signals[index] != signal)
        ++index;
    return index;
}

// Removes the file, puts back what the signal did before and raises it again: it is
// delivered as before once the handler returns.
void RemoveAndRaise(int signal)
{
    if (armed)
        ::unlinkat(folderDescriptor, fileName, 0);
    armed = 0;
    ::sigaction(signal, &previous[IndexOf(signal)], nullptr);
    ::raise(signal);
}
} // namespace

RemovedOnSignal::RemovedOnSignal(int folder, const char* name)
{
    folderDescriptor = folder;
    std::strncpy(fileName, name, sizeof fileName - 1);
    fileName[sizeof fileName - 1] = '\0';
    armed = 1;
    struct sigaction removing {};
    removing.sa_handler = RemoveAndRaise;
    sigemptyset(&removing.sa_mask);
    for (std::size_t index = 0; index < SignalCount; ++index) {
        installed[index] = false;
        if (::sigaction(Signals[index], nullptr, &previous[index]) != 0 || previous[index].sa_handler == SIG_IGN)
            continue;
        installed[index] = ::sigaction(Signals[index], &removing, nullptr) == 0;
    }
}

RemovedOnSignal::~RemovedOnSignal()
{
    armed = 0;
    for (std::size_t index = 0; index < SignalCount; ++index) {
        if (installed[index])
            ::sigaction(Signals[index], &previous[index], nullptr);
    }
}
