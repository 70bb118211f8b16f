// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// A program for the tests of the stand-in ppdev to run with the stand-in loaded into
// it: velmora-standin-client NODE walks one pass of the steps' port work through the
// program's own ppdev bus on NODE and prints a line "step N shown XX" for each step
// that shows a byte. Exit status 0 when the pass went through, 1 when an access was
// refused (the refusal on standard output), 2 for a wrong command line.

#include "hardware/Fault.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "sequence/StepPortWork.h"
#include "system/PpdevPort.h"
#include "tests/support/HexByte.h"

#include <cstdio>

namespace {
constexpr std::uint16_t Base = 0x378;

void RunSteps(const char* node)
{
    PpdevPort port(node, Base);
    const ScopedPortBus installed(&port);
    SetPortSet(Base);
    ResetLines();
    for (std::int32_t step = 1; step <= 14; ++step)
        if (const auto shown = DoStepPortWork(step).shown)
            std::printf("step %d shown %s\n", step, HexByte(*shown).c_str());
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s NODE\n", argv[0]);
        return 2;
    }
    try {
        RunSteps(argv[1]);
        return 0;
    } catch (const PortAccessFault& fault) {
        std::printf("refused: %s (%s)\n", fault.what(), fault.details().c_str());
        return 1;
    }
}
