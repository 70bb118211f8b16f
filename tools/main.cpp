/*
 * Settles the command line first, then hands over to ReportPorts, whose result becomes the exit
 * status. Help and version go to standard output with status 0, usage errors to standard error
 * with status 2.
 */
#include "tools/PortReport.h"

#include <exception>
#include <iostream>
#include <string_view>

namespace {
constexpr std::string_view Usage = "Usage: velmora-ports [--help | --version]\n";

void PrintHelp()
{
    std::cout << Usage
              << "\n"
                 "Tells whether Velmora can use the parallel ports of its port table (LPT1 @378, LPT2 @278,\n"
                 "LPT3 @3BC, LPT4 @2BC) on this machine, and why not: the way it would take (the kernel's\n"
                 "/dev/parportN or direct I/O), missing permission, a port held by another program, a\n"
                 "missing driver, whether direct I/O is allowed; then every other parallel port found.\n"
                 "It only reads: it claims no port and writes no register.\n"
                 "\n"
                 "  --help     show this help and exit\n"
                 "  --version  show the version and exit\n"
                 "\n"
                 "Exit status: 0 when LPT1 is usable, 1 when it is not, 2 on a wrong command line.\n";
}
} // namespace

int main(int argc, char* argv[])
{
    // The exact count matters: "--help x" has argc 3, so it falls through to the "too many
    // arguments" branch.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        PrintHelp();
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        // Joined by literal concatenation, so VELMORA_VERSION must expand to a string literal.
        std::cout << "velmora-ports " VELMORA_VERSION "\n";
        return 0;
    }
    if (argc > 2) {
        std::cerr << "velmora-ports: too many arguments\n" << Usage;
        return 2;
    }
    if (argc == 2) {
        std::cerr << "velmora-ports: unknown argument " << argv[1] << '\n' << Usage;
        return 2;
    }
    try {
        return ReportPorts(PortReportSources{}, std::cout);
    } catch (const std::exception& error) {
        // Keeps the rows already reported ahead of the error line when both streams share a
        // terminal.
        std::cout.flush();
        std::cerr << "velmora-ports: " << error.what() << '\n';
        // Same status as an unusable LPT1; only the message on standard error tells them apart.
        return 1;
    }
}
