// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PinsWindow.h"
#include "pins/TerminationSignals.h"

// velmora-pins' title, version, desktop entry and icon, which its windows show.
void PresentPinsApplication();

// velmora-pins' window on the bus installed for PortIn and PortOut, with SIGINT,
// SIGTERM and SIGHUP wired to it: such a signal leaves the port (its lines reset, the
// port given back) and ends the event loop with 128 + the signal's number, as a shell
// reports a program that a signal ended.
class PinsApplication {
public:
    PinsApplication(PortRows rows, std::size_t firstRow, PinsWindow::PortRelease release);

    // Shows the window and runs the event loop until the window has closed or a
    // signal came; returns the loop's exit code.
    int exec();

    TerminationSignals termination;
    PinsWindow window;
};
