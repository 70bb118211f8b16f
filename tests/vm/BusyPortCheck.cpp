// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/BusyPortCheck.h"

#include "hardware/InstalledBus.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "system/SystemPortBus.h"
#include "tests/vm/CheckLog.h"
#include "tests/vm/WaitLimit.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Forks a child that takes the port, then times this process's own attempt on it, ends the child
// and tries again. A pipe carries one byte from child to parent, so the timed attempt starts only
// once the port is really held. Both processes reach the port through a bus of their own.
constexpr int HolderRow = 2;
constexpr auto RefusalLimit = std::chrono::seconds(1);

// A child that claims the row's port through its own bus, says so on the pipe and
// keeps the port until it is killed.
pid_t StartHolder(int row)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(stdout);
    const pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        try {
            InstalledBus<SystemPortBus> bus;
            SetPortSet(TableRow(row).base);
            // The byte on the pipe is sent only after this access has returned, so a refused claim
            // never looks like a held port.
            PortIn(PortSet.DataPort);
            const char claimed = 1;
            if (write(ready[1], &claimed, 1) == 1)
                for (;;)
                    pause();
        } catch (const std::exception& error) {
            std::printf("FAIL the holder could not claim the port: \"%s\"\n", error.what());
            std::fflush(stdout);
        }
        // Leaves without running the exit handlers and static destructors copied from the parent.
        _exit(1);
    }
    // With the parent's write end closed, a child that dies without writing makes the read below
    // return 0 instead of blocking for good.
    close(ready[1]);
    char claimed = 0;
    const bool holding = holder > 0 && read(ready[0], &claimed, 1) == 1;
    close(ready[0]);
    // A child that never reported is killed and reaped here, since the caller gets -1 and has no
    // process id to stop.
    if (!holding && holder > 0) {
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
    return holding ? holder : -1;
}

void StopHolder(pid_t holder)
{
    kill(holder, SIGTERM);
    // Waiting matters: the caller uses the port next, so the holder must have ended first.
    waitpid(holder, nullptr, 0);
}
} // namespace

void CheckBusyPort()
{
    const pid_t holder = StartHolder(HolderRow);
    Expect(holder > 0, "a second process holds LPT2 @278");
    if (holder <= 0)
        return;
    InstalledBus<SystemPortBus> bus;
    SetPortSet(TableRow(HolderRow).base);
    const auto start = std::chrono::steady_clock::now();
    const std::string access = "LPT2 @278 while another process holds it";
    WithWaitLimit(access, [&access] { ExpectPortAccessFault(access, [] { PortIn(PortSet.DataPort); }); }, holder);
    const auto waited = std::chrono::steady_clock::now() - start;
    Expect(waited < RefusalLimit,
           "the refusal came after " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()) +
               " ms, under a second");
    StopHolder(holder);
    // Goes through the same bus that was refused above, so an earlier refusal must not stick.
    PortOut(PortSet.DataPort, 0x5A);
    ExpectByte("LPT2 @278 once the holder has let go, a data byte written reads back", PortIn(PortSet.DataPort),
               0x5A);
}
