// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/PortReport.h"
#include "process/OutputText.h"
#include "process/StandardDescriptors.h"

#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {
// Handles the command line of velmora-ports: a sole --help or --version prints a fixed text, no
// argument runs the port report, and anything else is answered on the error stream with status 2.
// The fixed texts and the report go out through Print, whose result becomes the exit status, so a
// failed write gives 1 even when a usable port was found.
constexpr std::string_view Usage = "Usage: velmora-ports [--help | --version]\n";

// The version in the GNU form: name and version, copyright, licence.
constexpr std::string_view Version =
    "velmora-ports " VELMORA_VERSION "\n"
    "Copyright (C) 2026 The Velmora project\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr std::string_view Help =
    "\n"
    "Tells whether Velmora can use the parallel ports of its Hardware /Portadress menu on this\n"
    "machine, and why not: the four of its port table (LPT1 @378, LPT2 @278, LPT3 @3BC,\n"
    "LPT4 @2BC), then each card port that the kernel lists at another address (parport2 @D010).\n"
    "For each: the way it would take (the kernel's /dev/parportN or direct I/O), missing\n"
    "permission, a port held by another program, a missing driver, with what to do and how\n"
    "that lasts past a reboot; then whether direct I/O is allowed, every other parallel port\n"
    "found, and each parallel port card on the PCI bus that no driver has taken, with the\n"
    "command that has parport_pc drive it.\n"
    "It only reads: it claims no port and writes no register.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when a row of the menu is usable, 1 when none is or the output cannot be\n"
    "written, 2 on a wrong command line.\n";

// The given status comes back only if the write succeeds; what names the text in the failure
// message.
int Print(std::string_view what, std::string_view text, int status)
{
    return WriteText(std::cout, std::cerr, "velmora-ports", what, text, status);
}
} // namespace

int main(int argc, char* argv[])
{
    OpenClosedStandardDescriptors();
    ReportClosedPipes();
    // argc counts the program name, so 2 means one argument; --help with a second word gets the
    // too-many-arguments answer instead. The joined string is a temporary that lives until Print
    // returns, so the view of it stays valid.
    if (argc == 2 && std::string_view(argv[1]) == "--help")
        return Print("the help", std::string(Usage) + std::string(Help), 0);
    if (argc == 2 && std::string_view(argv[1]) == "--version")
        return Print("the version", Version, 0);
    if (argc > 2) {
        std::cerr << "velmora-ports: too many arguments\n" << Usage;
        return 2;
    }
    if (argc == 2) {
        std::cerr << "velmora-ports: unknown argument " << argv[1] << '\n' << Usage;
        return 2;
    }
    // The report is gathered first: while it is being made, the reads of /proc, /dev
    // and /sys would overwrite the errno of a write that failed halfway.
    std::ostringstream report;
    try {
        const int status = ReportPorts(SystemSources{}, report);
        return Print("the report", report.str(), status);
    } catch (const std::exception& error) {
        // The report is declared outside the try, so the part gathered before the exception is
        // still printed, ahead of the error. Print's result can be dropped, as the status is 1
        // either way.
        Print("the report", report.str(), 1);
        std::cerr << "velmora-ports: " << error.what() << '\n';
        return 1;
    }
}
