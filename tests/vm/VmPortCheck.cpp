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
// In a VM whose ports the host's stand-in ppdev serves from its device models, with its
// test bench at the base BENCH ("0xd020"), it runs one of:
//   setup BENCH N:     the bench plugs the devices of its setup N;
//   pass BENCH XX ROW: one pass of the steps through ppdev on the menu row ROW ("LPT1
//                      @378"), the programmer behind it presenting the byte XX;
// and, around a program that uses the port of the menu row ROW, one of:
//   claimed ROW:       the kernel's port of the row is claimed;
//   left ROW:          it is free again, its lines left reset.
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
#include "tests/support/BenchCommands.h"
#include "tests/support/HexByte.h"
#include "tests/vm/BenchPort.h"
#include "tests/vm/BusyPortCheck.h"
#include "tests/vm/CapabilityCheck.h"
#include "tests/vm/CardPortCheck.h"
#include "tests/vm/CheckLog.h"
#include "tests/vm/ChildProcess.h"
#include "tests/vm/DevicePassCheck.h"
#include "tests/vm/LeftPortCheck.h"
#include "tests/vm/PortLineChecks.h"
#include "tests/vm/TraceMarks.h"
#include "tests/vm/WaitLimit.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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
    CheckPortLines(TableRow(PpdevRow), [&behindDriver] { return behindDriver.in(PortSet.ControlPort); },
                   StatusByteOfEmulatedPort);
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
    CheckPortLines(TableRow(DirectRow), [] { return PortIn(PortSet.ControlPort); }, StatusByteOfEmulatedPort);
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
// The bench's base as the command line gives it ("0xd020"), or nothing.
std::optional<std::uint16_t> BenchBase(const std::string& text)
{
    std::size_t end = 0;
    const unsigned long base = text.rfind("0x", 0) == 0 ? std::stoul(text, &end, 16) : 0;
    if (end != text.size() || base == 0 || base > 0xFFFF)
        return std::nullopt;
    return static_cast<std::uint16_t>(base);
}

// setup BENCH N: the host's bench plugs the devices of its setup N.
std::optional<std::string> RunSetup(std::uint16_t bench, const std::string& number)
{
    const bool digits = !number.empty() && number.size() <= 2 &&
                        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits)
        return std::nullopt;
    RunChecks("the bench's setup " + number, [&] {
        BenchPort port(bench);
        port.say({BenchCommand::Kind::Setup, std::stoi(number)});
    });
    return "setup " + number;
}

// pass BENCH XX ROW: one pass on the row, with the programmer behind it presenting XX.
std::optional<std::string> RunPass(std::uint16_t bench, const std::string& byte, const std::string& caption)
{
    const auto presented = ParseHexByte(byte);
    if (!presented)
        return std::nullopt;
    RunChecks(caption + " through ppdev, the host's programmer presenting " + byte, [&] {
        BenchPort port(bench);
        CheckPassOnDevice(caption, *presented, port);
    });
    return "pass " + caption + " " + byte;
}

// Runs the phase that the command line names; its name for the verdict line, or
// nothing when the command line names none.
std::optional<std::string> RunPhase(const std::vector<std::string>& arguments)
{
    if (arguments == std::vector<std::string>{"ppdev"}) {
        RunPpdevPhase();
        return "ppdev";
    }
    if (arguments == std::vector<std::string>{"direct"}) {
        RunDirectPhase();
        return "direct";
    }
    if (arguments.size() == 2 && arguments[0] == "claimed") {
        RunChecks(arguments[1] + " in use", [&] { CheckPortClaimed(arguments[1]); });
        return "claimed " + arguments[1];
    }
    if (arguments.size() == 2 && arguments[0] == "left") {
        RunChecks(arguments[1] + " left", [&] { CheckPortLeftReset(arguments[1]); });
        return "left " + arguments[1];
    }
    const auto bench = arguments.size() >= 3 ? BenchBase(arguments[1]) : std::nullopt;
    if (bench && arguments[0] == "setup" && arguments.size() == 3)
        return RunSetup(*bench, arguments[2]);
    if (bench && arguments[0] == "pass" && arguments.size() == 4)
        return RunPass(*bench, arguments[2], arguments[3]);
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::optional<std::string> phase = RunPhase(arguments);
    if (!phase) {
        std::fprintf(stderr, "usage: %s ppdev|direct | setup BENCH N | pass BENCH XX ROW | claimed ROW | left ROW\n", argv[0]);
        return 2;
    }
    if (FailedChecks() == 0)
        std::printf("\nVM-CHECK %s PASS\n", phase->c_str());
    else
        std::printf("\nVM-CHECK %s FAIL: %d checks failed\n", phase->c_str(), FailedChecks());
    return FailedChecks() == 0 ? 0 : 1;
}
