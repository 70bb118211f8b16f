// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-pins as the test VM runs it: the part of the program that needs no window
// (its command line, --loopback), statically linked, for a machine without Qt.

#include "pins/LoopbackCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<int> status = RunWithoutWindow(arguments, SystemSources{}, SystemPortOpeners(), std::cout, std::cerr);
    if (status)
        return *status;
    std::cerr << "velmora-pins: this copy has no window; give --loopback [ROW]\n";
    return 2;
}
