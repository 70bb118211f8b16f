// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/DeferredStopSignals.h"

#include <signal.h>

#include <array>

namespace {
constexpr std::array<int, 3> StopSignals{SIGINT, SIGTERM, SIGHUP};

// A signal handler may write this type safely. 0 is no signal's number, so it stands for none; a
// later signal overwrites an earlier one.
volatile sig_atomic_t noted = 0;
std::array<struct sigaction, StopSignals.size()> previous;

void Note(int signal)
{
    noted = signal;
}
} // namespace

DeferredStopSignals::DeferredStopSignals()
{
    // Cleared before the handlers go in; afterwards it could wipe out a signal just noted.
    noted = 0;
    struct sigaction noting {};
    noting.sa_handler = Note;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = 0; // no SA_RESTART: a waiting system call returns EINTR
    for (std::size_t index = 0; index < StopSignals.size(); ++index)
        sigaction(StopSignals[index], &noting, &previous[index]);
}

DeferredStopSignals::~DeferredStopSignals()
{
    // The old actions go back first, otherwise raise would only reach Note again.
    for (std::size_t index = 0; index < StopSignals.size(); ++index)
        sigaction(StopSignals[index], &previous[index], nullptr);
    if (noted != 0)
        raise(noted);
}

bool DeferredStopSignals::signalled() const
{
    return noted != 0;
}
