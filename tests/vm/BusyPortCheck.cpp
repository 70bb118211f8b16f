#include "tests/vm/BusyPortCheck.h"

#include "hardware/InstalledBus.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/SystemPortBus.h"
#include "tests/vm/CheckLog.h"

#include <chrono>
#include <cstdio>
#include <csignal>
#include <exception>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr int HolderRow = 2;
constexpr auto RefusalLimit = std::chrono::seconds(1);
// An access that waits for the port after all is ended after this long, and the check
// program with it.
constexpr unsigned WaitLimitSeconds = 10;

// Read by the alarm handler.
volatile sig_atomic_t holderToKill = -1;

void EndWaitForPort(int)
{
    static constexpr char message[] = "FAIL the access waited for the port that another process holds\n";
    (void)!write(STDOUT_FILENO, message, sizeof message - 1);
    if (holderToKill > 0)
        kill(holderToKill, SIGKILL);
    _exit(1);
}

// A child that claims the row's port through its own bus, says so on the pipe and
// keeps the port until it is killed.
pid_t StartHolder(int row)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    std::fflush(stdout);
    const pid_t holder = fork();
    if (holder == 0) {
        close(ready[0]);
        try {
            InstalledBus<SystemPortBus> bus;
            SetPortSet(TableRow(row).base);
            PortIn(PortSet.DataPort);
            const char claimed = 1;
            if (write(ready[1], &claimed, 1) == 1)
                for (;;)
                    pause();
        } catch (const std::exception& error) {
            std::printf("FAIL the holder could not claim the port: \"%s\"\n", error.what());
            std::fflush(stdout);
        }
        _exit(1);
    }
    close(ready[1]);
    char claimed = 0;
    const bool holding = holder > 0 && read(ready[0], &claimed, 1) == 1;
    close(ready[0]);
    if (!holding && holder > 0) {
        kill(holder, SIGKILL);
        waitpid(holder, nullptr, 0);
    }
    return holding ? holder : -1;
}

// Runs the access; should it wait for the port after all, the check program ends
// after the wait limit with a failure line, and the holder with it.
void WithWaitLimit(pid_t holder, const std::function<void()>& access)
{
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
            alarm(0);
            sigaction(SIGALRM, &before, nullptr);
        }
    } disarm{before};
    access();
}

void StopHolder(pid_t holder)
{
    kill(holder, SIGTERM);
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
    WithWaitLimit(holder, [] {
        ExpectPortAccessFault("LPT2 @278 while another process holds it", [] { PortIn(PortSet.DataPort); });
    });
    const auto waited = std::chrono::steady_clock::now() - start;
    Expect(waited < RefusalLimit,
           "the refusal came after " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()) +
               " ms, under a second");
    StopHolder(holder);
    PortOut(PortSet.DataPort, 0x5A);
    ExpectByte("LPT2 @278 once the holder has let go, a data byte written reads back", PortIn(PortSet.DataPort),
               0x5A);
}
