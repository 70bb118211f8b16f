// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The port check program of the test machine. It runs as root in a VM with emulated
// parallel ports at 0x378, 0x278 and 0x3BC and a card's port at 0xD010, drives them
// through the program's own bus and transfers, and ends with the verdict line
// "VM-CHECK <phase> PASS" or "VM-CHECK <phase> FAIL". The VM runs it in two phases:
//   ppdev:  the kernel drives the ports at 0x378, 0x278 and the card's (ppdev and lp
//           loaded); the port at 0x3BC is unknown to it.
//   direct: the kernel drives the port at 0x378, which its lp driver holds, and the
//           card's; the one at 0x278 is reached by direct I/O.
// (QEMU decodes a port's registers from the low three bits of the address, so its
// port at 0x3BC answers none of them: that one only shows that direct I/O is granted
// and that its writes reach the port's address, in the host's check of the log.)

#include "hardware/InstalledBus.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "hardware/ShiftChains.h"
#include "system/DirectIoPort.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"
#include "tests/vm/BusyPortCheck.h"
#include "tests/vm/CapabilityCheck.h"
#include "tests/vm/CardPortCheck.h"
#include "tests/vm/CheckLog.h"
#include "tests/vm/ChildProcess.h"
#include "tests/vm/PortLineChecks.h"
#include "tests/vm/TraceMarks.h"
#include "tests/vm/WaitLimit.h"

#include <cstdio>
#include <string>

namespace {
constexpr int PpdevRow = 1;
constexpr int DirectRow = 2;   // in the direct phase
constexpr int UnlistedRow = 3; // no kernel driver in either phase

std::uint16_t RowBase(int row)
{
    return TableRow(row).base;
}

std::string RowCaption(int row)
{
    return TableRow(row).caption;
}

void ExpectKernelPorts(const std::vector<int>& listed, const std::vector<int>& unlisted)
{
    const ParportDirectory directory;
    for (const int row : listed)
        Expect(directory.portAt(RowBase(row)).has_value(), "the kernel lists a port for " + RowCaption(row));
    for (const int row : unlisted)
        Expect(!directory.portAt(RowBase(row)).has_value(), "the kernel lists no port for " + RowCaption(row));
}

void MarkOnRow(int row, TraceMark mark)
{
    InstalledBus<SystemPortBus> bus;
    SetPortSet(TableRow(row).base);
    MarkTrace(mark);
}

void CheckPpdevPort()
{
    // The control register as the port holds it, read behind the kernel's driver: the
    // ppdev bus shows only the driver's copy of bits 0 to 3.
    DirectIoPort behindDriver(RowBase(PpdevRow));
    InstalledBus<SystemPortBus> bus;
    CheckPortLines(TableRow(PpdevRow), [&behindDriver] { return behindDriver.in(PortSet.ControlPort); });
}

// The one shift whose register accesses the host compares with what they must be.
void TracedShift()
{
    InstalledBus<SystemPortBus> bus;
    SetPortSet(TableRow(PpdevRow).base);
    ResetLines();
    MarkTrace(TraceMark::ShiftStart);
    SendHighChain(0x55);
    MarkTrace(TraceMark::ShiftEnd);
}

void CheckUnlistedPortAsRoot()
{
    InstalledBus<SystemPortBus> bus;
    SetPortSet(TableRow(UnlistedRow).base);
    ExpectNoFault(RowCaption(UnlistedRow) + " by direct I/O as root", [] {
        ResetLines();
        MarkTrace(TraceMark::DirectPort);
    });
}

void CheckDirectPort()
{
    InstalledBus<SystemPortBus> bus;
    CheckPortLines(TableRow(DirectRow), [] { return PortIn(PortSet.ControlPort); });
}

void RunPpdevPhase()
{
    RunChecks("ports of the kernel", [] { ExpectKernelPorts({1, 2}, {3}); });
    RunChecks("start mark", [] { MarkOnRow(PpdevRow, TraceMark::RunStart); });
    // First, while this process has no port grant that the child would inherit.
    RunChecksInChild("without CAP_SYS_RAWIO", CheckWithoutRawIoCapability);
    RunChecks(RowCaption(PpdevRow) + " through ppdev, with lp loaded", CheckPpdevPort);
    RunChecks(CardRow.caption + ", the card's port, through ppdev", CheckCardPort);
    RunChecks("one traced SendHighChain(0x55) on " + RowCaption(PpdevRow), TracedShift);
    RunChecks(RowCaption(UnlistedRow) + " unknown to the kernel", CheckUnlistedPortAsRoot);
    RunChecks("LPT2 @278 held by another process", CheckBusyPort);
    RunChecks("end mark", [] { MarkOnRow(PpdevRow, TraceMark::RunEnd); });
}

// The kernel's lp driver holds the port at 0x378 in this phase (guest-init): the bus
// refuses it at once, without claiming it, and names lp and what to do.
void CheckPortHeldByLp()
{
    InstalledBus<SystemPortBus> bus;
    SetPortSet(RowBase(PpdevRow));
    const std::string access = RowCaption(PpdevRow) + " while lp holds it";
    WithWaitLimit(access, [&access] {
        ExpectPortAccessFault(access, ResetLines,
                              "LPT1 @378: lp holds the port.\n"
                              "What usually holds a port is the kernel's printer driver lp (sudo rmmod lp) or a "
                              "print job; try again once lp has let it go.\n"
                              "velmora-ports tells more.");
    });
}

void RunDirectPhase()
{
    RunChecks("ports of the kernel", [] { ExpectKernelPorts({1}, {2, 3}); });
    RunChecks("start mark", [] { MarkOnRow(DirectRow, TraceMark::RunStart); });
    RunChecks(RowCaption(DirectRow) + " by direct I/O", CheckDirectPort);
    RunChecks(RowCaption(PpdevRow) + " held by the kernel's lp driver", CheckPortHeldByLp);
    RunChecks("end mark", [] { MarkOnRow(DirectRow, TraceMark::RunEnd); });
}
} // namespace

int main(int argc, char** argv)
{
    const std::string phase = argc == 2 ? argv[1] : "";
    if (phase == "ppdev")
        RunPpdevPhase();
    else if (phase == "direct")
        RunDirectPhase();
    else {
        std::fprintf(stderr, "usage: %s ppdev|direct\n", argv[0]);
        return 2;
    }
    if (FailedChecks() == 0)
        std::printf("\nVM-CHECK %s PASS\n", phase.c_str());
    else
        std::printf("\nVM-CHECK %s FAIL: %d checks failed\n", phase.c_str(), FailedChecks());
    return FailedChecks() == 0 ? 0 : 1;
}
