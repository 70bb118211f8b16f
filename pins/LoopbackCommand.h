// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PinsCommandLine.h"
#include "system/SystemPortBus.h"
#include "system/SystemSources.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// velmora-pins where it needs no window: --help, --version, a wrong command line, and
// --loopback. Nothing here creates a Qt object, so main() runs it before the window's
// application exists.

// Does what the arguments (without the program's name) ask for where that needs no
// window, writing to out and err, and returns the exit status (2 for a wrong command
// line); returns nothing where the window is to open.
std::optional<int> RunWithoutWindow(const std::vector<std::string>& arguments, const SystemSources& sources,
                                    const PortOpeners& openers, std::ostream& out, std::ostream& err);

// The check with a loopback plug on the port of the command's row, or of the first
// usable row, of the port menu (reached as the window reaches it), or on its simulated
// device; the report goes to out, what stops the check to err. The port is left with
// its lines reset and given back, also where the check fails; SIGINT, SIGTERM and SIGHUP
// wait until then. Returns the check's exit status, 1 where the port cannot be used or
// the report not written, 2 for a ROW that names no row.
int RunLoopbackCommand(const PinsCommand& command, const SystemSources& sources, const PortOpeners& openers,
                       std::ostream& out, std::ostream& err);
