// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/WaitLimit.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
// Read by the alarm handler: written before the alarm is armed.
char waitMessage[512];
volatile sig_atomic_t holderToKill = -1;

// Runs as a signal handler, so it keeps to write, kill and _exit and uses a message formatted
// beforehand.
void EndWaitForPort(int)
{
    (void)!write(STDOUT_FILENO, waitMessage, std::strlen(waitMessage));
    // The test matters: kill with -1 would signal every process this one may reach.
    if (holderToKill > 0)
        kill(holderToKill, SIGKILL);
    _exit(1);
}
} // namespace

void WithWaitLimit(const std::string& what, const std::function<void()>& access, pid_t holder)
{
    std::snprintf(waitMessage, sizeof waitMessage, "FAIL %s: still waiting for the port after %u s\n", what.c_str(),
                  WaitLimitSeconds);
    // The handler's _exit would drop text still buffered.
    std::fflush(stdout);
    holderToKill = holder;
    struct sigaction endWait {};
    endWait.sa_handler = EndWaitForPort;
    struct sigaction before {};
    sigaction(SIGALRM, &endWait, &before);
    alarm(WaitLimitSeconds);
    struct Disarm {
        const struct sigaction& before;
        ~Disarm()
        {
            // Cancelled before the old action returns, so a late alarm cannot reach it; this runs
            // even when the access throws.
            alarm(0);
            sigaction(SIGALRM, &before, nullptr);
            holderToKill = -1;
        }
    } disarm{before};
    access();
}
