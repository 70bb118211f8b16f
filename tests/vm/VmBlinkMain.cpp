// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// One output of a port blinking as velmora-pins' window blinks it, statically linked
// for the test VM (which has no Qt): on the port of the menu row ROW through the
// system's bus, every output pin set high (as a user who chose "all high" first, so that
// leaving the port changes both registers), then PIN turned round HERTZ times a second
// until SIGINT, SIGTERM or SIGHUP comes. The port is then left as velmora-pins leaves it
// (LeavePort), and the signal ends the program as it would have at once. Each step is
// told on the standard output ("VM-BLINK step N: pin P high"), so that whoever sends
// the signal knows that the pin blinks.
// Usage: velmora-vm-blink ROW PIN HERTZ

#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "pins/DeferredStopSignals.h"
#include "pins/OutputPattern.h"
#include "pins/PinAccess.h"
#include "pins/PortChoice.h"
#include "pins/PortLeaving.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <string>

namespace {
// Waits for the interval, or until a signal comes: nanosleep is not resumed after one.
void WaitOrStop(std::chrono::nanoseconds interval)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(interval);
    const timespec wait{static_cast<std::time_t>(seconds.count()), static_cast<long>((interval - seconds).count())};
    nanosleep(&wait, nullptr);
}

void Blink(OutputPattern& blink, const DeferredStopSignals& held)
{
    OutputPattern(OutputPattern::Kind::AllHigh).step();
    for (int step = 1; !held.signalled(); ++step) {
        blink.step();
        std::printf("VM-BLINK step %d: pin %d %s\n", step, blink.pin(), ReadPinLevel(blink.pin()) ? "high" : "low");
        std::fflush(stdout);
        WaitOrStop(blink.interval());
    }
}

void BlinkUntilStopped(const std::string& caption, int pin, double hertz, const DeferredStopSignals& held)
{
    OutputPattern blink(OutputPattern::Kind::Blinking, hertz, pin);
    const PortRows rows = MenuPortRows(ParportDirectory().ports());
    const PortRow row = RowCaptioned(caption, rows);
    SystemPortBus bus(rows);
    const ScopedPortBus installed(&bus);
    SetPortSet(row.base);
    Blink(blink, held);
    LeavePort([&bus] { bus.release(); });
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ROW PIN HERTZ\n", argv[0]);
        return 2;
    }
    // Held from the start: a stop signal at any moment ends the program only once the
    // port is left.
    const DeferredStopSignals held;
    try {
        BlinkUntilStopped(argv[1], std::stoi(argv[2]), std::stod(argv[3]), held);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmora-vm-blink: %s\n", error.what());
        return 1;
    }
    return 0;
}
