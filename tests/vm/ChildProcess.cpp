// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/ChildProcess.h"

#include "tests/vm/CheckLog.h"

#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

// Forks, runs the group in the child and turns its exit status into one check of the parent, which
// waits meanwhile. A child ended by a signal fails that check too.
void RunChecksInChild(const std::string& group, const std::function<void()>& checks)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        Expect(false, group + ": fork failed");
        return;
    }
    if (child == 0) {
        RunChecks(group, checks);
        std::fflush(stdout);
        // Ends the child here, so it never returns into the parent's remaining checks.
        _exit(FailedChecks() == 0 ? 0 : 1);
    }
    int status = 0;
    const bool waited = waitpid(child, &status, 0) == child;
    Expect(waited && WIFEXITED(status) && WEXITSTATUS(status) == 0, group + ": every check in the child passed");
}
