// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/LoopbackCommand.h"
#include "tests/support/DeviceBehindPpdev.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/HardwareState.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Arguments = std::vector<std::string>;

// Compared word for word: it must open the help and close the message for a wrong command line.
constexpr const char* Usage = "Usage: velmora-pins [--simulated PLUG] [--loopback [ROW]]\n"
                              "       velmora-pins --help | --version\n";

struct Outcome {
    // Empty when the arguments are in order but ask for nothing that is done without a window;
    // otherwise the exit status.
    std::optional<int> status;
    std::string out;
    std::string err;
};

// The tree, with ioperm refused: a test never drives a port of the machine.
SystemSources Sources(const FakeSystemTree& tree)
{
    return tree.sources([](std::uint16_t) { return EPERM; });
}

// Runs the command as the program would, with a made-up system tree and a simulated device behind
// ppdev, and collects the status and both outputs.
Outcome RunPins(const Arguments& arguments, const FakeSystemTree& tree, DeviceBehindPpdev& ports)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::optional<int> status = RunWithoutWindow(arguments, Sources(tree), ports.openers(), out, err);
    // The cases share one process, so the hardware state of one run is cleared before the next
    // starts.
    ResetHardwareState();
    return {status, out.str(), err.str()};
}

// A report on the port, with the line among its lines, and the exit status.
void ExpectReport(const Outcome& outcome, int status, const std::string& port, const std::string& line)
{
    EXPECT_EQ(outcome.status, status);
    // The line break is part of the comparison, so a simulated port, whose line goes on after the
    // address, cannot pass for a plain one.
    EXPECT_TRUE(outcome.out.starts_with("Port: " + port + "\n")) << outcome.out;
    // The line breaks on both sides make it match a whole line, not a piece of a longer one.
    EXPECT_NE(outcome.out.find("\n" + line + "\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.err, "");
}

std::string Refused(const std::string& why)
{
    return "velmora-pins: " + why + "\n" + Usage;
}

TEST(LoopbackCommandTest, WhatNeedsNoWindowIsDoneAndAWrongCommandLineRefused)
{
    // Status 2 marks a wrong command line, with nothing on the normal output. An empty status with
    // both outputs empty leaves the work to the window. norton-open-7 is refused because no Norton
    // wire starts at pin 7, while CheckIt has one at 14.
    const struct {
        Arguments arguments;
        std::optional<int> status;
        std::string out;
        std::string err;
    } cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--simulated", "norton"}, std::nullopt, "", ""},
        {{"--simulated=checkit-low-14"}, std::nullopt, "", ""},
        {{"--version"}, 0, "velmora-pins " VELMORA_VERSION "\n", ""},
        {{"--frobnicate"}, 2, "", Refused("unknown argument --frobnicate")},
        {{"--loopback", "LPT1 @378", "LPT2 @278"}, 2, "", Refused("unknown argument LPT2 @278")},
        {{"--simulated"}, 2, "", Refused("--simulated needs a value")},
        {{"--simulated", "norton-open-7"}, 2, "",
         Refused("no simulated device is called norton-open-7 (velmora-pins --help names them)")},
        {{"--simulated", "none", "--simulated=none"}, 2, "", Refused("--simulated is given twice")},
        {{"--loopback", "--loopback"}, 2, "", Refused("--loopback is given twice")},
        {{"--help", "--loopback"}, 2, "", Refused("--help takes no other argument")},
        {{"--loopback", "LPT9 @999", "--simulated", "norton"}, 2, "",
         Refused("no row of the port menu is called \"LPT9 @999\"; the rows: LPT1 @378, LPT2 @278, LPT3 @3BC, "
                 "LPT4 @2BC")},
    };
    const FakeSystemTree tree;
    DeviceBehindPpdev ports("norton");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const Outcome outcome = RunPins(c.arguments, tree, ports);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.err, c.err);
    }
    // None of these command lines may claim a port, not even the valid ones.
    EXPECT_EQ(ports.record().opened, 0);
}

TEST(LoopbackCommandTest, HelpNamesTheFormsTheSimulatedDevicesAndTheExitStatuses)
{
    const FakeSystemTree tree;
    DeviceBehindPpdev ports("norton");
    const Outcome outcome = RunPins({"--help"}, tree, ports);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.out.starts_with(Usage)) << outcome.out;
    // Looked for as pieces of the text, so the layout of the help can change freely as long as
    // these words stay.
    for (const char* named : {"--loopback [ROW]", "LPT1 @378", "/dev/parport2", "--simulated PLUG", "programmer",
                              "norton-open-P", "norton-low-P", "norton-crossed-P", "3 when no loopback plug"})
        EXPECT_NE(outcome.out.find(named), std::string::npos) << named;
    EXPECT_EQ(outcome.err, "");
}

TEST(LoopbackCommandTest, LoopbackOnASimulatedDeviceReportsTheCheckWithItsExitStatus)
{
    // The options may come in either order and with = or a space, and a row's caption in any case:
    // "lpt2 @278" is reported as "LPT2 @278". Without a row the simulated device sits on LPT1
    // @378.
    const struct {
        Arguments arguments;
        int status;
        std::string port;
        std::string line; // a line of the report
    } cases[] = {
        {{"--loopback", "--simulated", "norton"}, 0, "LPT1 @378, simulated: a Norton/PassMark loopback plug",
         "pin 6 D4 -> pin 11 BUSY: ok"},
        {{"--loopback=lpt2 @278", "--simulated=checkit-crossed-17"}, 1,
         "LPT2 @278, simulated: a CheckIt loopback plug whose wires 17-11 and 2-15 are crossed",
         "pin 17 SELECT IN -> pin 11 BUSY: follows pin 2 instead"},
        {{"--simulated", "none", "--loopback"}, 3, "LPT1 @378, simulated: nothing on the connector: every input reads high",
         "no loopback plug recognised"},
        {{"--simulated", "programmer", "--loopback", "LPT3 @3BC"}, 3, "LPT3 @3BC, simulated: the programmer, presenting A5",
         "pin 13 SELECT: follows pin 16"},
    };
    // Left without kernel ports: a simulated device needs none.
    const FakeSystemTree tree;
    DeviceBehindPpdev ports("norton");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        ExpectReport(RunPins(c.arguments, tree, ports), c.status, c.port, c.line);
    }
    // Simulated runs must stay off the ppdev ports, although a device is ready behind them.
    EXPECT_EQ(ports.record().opened, 0);
}

// LPT1's port and a card's at 0xD010, both with their ppdev nodes.
void AddPorts(const FakeSystemTree& tree)
{
    // The kernel lists the addresses in decimal: 888 is 378 hex and 1912 is 778.
    tree.addKernelPort(0, "888\t1912\n");
    tree.addNode(0);
    // 53264 is D010 hex and 53272 is D018.
    tree.addKernelPort(2, "53264\t53272\n");
    tree.addNode(2);
}

TEST(LoopbackCommandTest, LoopbackThroughTheSystemBusChecksTheRowNamedOrTheFirstUsableAndGivesItBackReset)
{
    const struct {
        const char* what;
        // A function, because the path of a node is known only once the case's tree exists.
        std::function<Arguments(const FakeSystemTree&)> arguments;
        // Fills the case's tree before the command runs.
        std::function<void(const FakeSystemTree&)> setUp;
        const char* device;
        int status;
        std::string port;
        std::string line;
    } cases[] = {
        {"the first usable row", [](const FakeSystemTree&) { return Arguments{"--loopback"}; }, AddPorts, "norton", 0,
         "LPT1 @378", "Result: every wire ok"},
        {"a card row by its node",
         [](const FakeSystemTree& t) { return Arguments{"--loopback", (t.devRoot() / "parport2").string()}; },
         AddPorts, "checkit-open-16", 1, "parport2 @D010",
         "pin 16 INIT -> pin 10 ACK: always high (open wire, or stuck high)"},
        {"a card row by its caption, in other case",
         [](const FakeSystemTree&) { return Arguments{"--loopback", "PARPORT2 @d010"}; }, AddPorts, "norton-low-5", 1,
         "parport2 @D010", "pin 5 D3 -> pin 10 ACK: always low (shorted to ground)"},
        {"LPT1 held by lp: the card's port is the first usable",
         [](const FakeSystemTree&) { return Arguments{"--loopback"}; },
         [](const FakeSystemTree& t) {
             // Both ports are there, and then lp is entered as the holder of the first. The choice
             // without a named row must pass over LPT1 and take the card.
             AddPorts(t);
             t.setActive(0, "lp\n");
         },
         "none", 3, "parport2 @D010", "no loopback plug recognised"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each case, as the set-up changes it and a holder entered for one case
        // would block LPT1 in the next.
        const FakeSystemTree tree;
        c.setUp(tree);
        DeviceBehindPpdev ports(c.device);
        ExpectReport(RunPins(c.arguments(tree), tree, ports), c.status, c.port, c.line);
        // One claim, given back with data 00 and the reset control byte as ppdev keeps it.
        EXPECT_EQ(ports.record().opened, 1);
        // As many releases as claims: the port is given back whatever the check found, also with
        // status 1 or 3.
        EXPECT_EQ(ports.record().released, 1);
        EXPECT_EQ(ports.record().data, 0x00);
        // The reset writes FF, of which the low four bits remain: 0F.
        EXPECT_EQ(ports.record().control, 0x0F);
    }
}

TEST(LoopbackCommandTest, LoopbackAPortThatCannotBeUsedIsRefusedWithItsReason)
{
    // Made before the table, which needs the tree's device directory for its paths.
    const FakeSystemTree tree;
    AddPorts(tree);
    DeviceBehindPpdev ports("norton");
    const struct {
        Arguments arguments;
        int status;
        // Just the start is compared; what follows it is left open.
        std::string errStart;
    } cases[] = {
        // No kernel port at 278 and ioperm refused: the reason of the system bus's refusal.
        {{"--loopback", "LPT2 @278"}, 1, "velmora-pins: Privilegierte Anweisung\nLPT2 @278: the kernel knows no port at 278"},
        {{"--loopback", (tree.devRoot() / "parport5").string()}, 2,
         "velmora-pins: the kernel lists no parallel port whose device is " + (tree.devRoot() / "parport5").string() +
             "\nUsage: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const Outcome outcome = RunPins(c.arguments, tree, ports);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(outcome.err.starts_with(c.errStart)) << outcome.err;
    }
    EXPECT_EQ(ports.record().opened, 0);
}

TEST(LoopbackCommandTest, LoopbackWithoutAUsableRowSaysWhatStandsInTheWayOfEach)
{
    const FakeSystemTree tree;
    // The one kernel port is held by lp. The other rows have no kernel port, and ioperm is
    // refused, so no row is left to use.
    tree.addKernelPort(0, "888\t1912\n", "lp\n");
    tree.addNode(0);
    DeviceBehindPpdev ports("norton");
    const Outcome outcome = RunPins({"--loopback"}, tree, ports);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    // The reasons are listed in the order of the menu, one indented line for a row. The text
    // between this start and the closing hint is not compared.
    EXPECT_TRUE(outcome.err.starts_with("velmora-pins: no row of the port menu can be used:\n  LPT1 @378: lp holds "
                                        "the port\n  LPT2 @278: "))
        << outcome.err;
    EXPECT_TRUE(outcome.err.ends_with("\nvelmora-ports tells more.\n")) << outcome.err;
    EXPECT_EQ(ports.record().opened, 0);
}

TEST(LoopbackCommandTest, LoopbackAReportThatCannotBeWrittenIsAFault)
{
    const FakeSystemTree tree;
    DeviceBehindPpdev ports("norton");
    // A stream without a buffer is in a failed state from the start, so nothing written to it
    // arrives.
    std::ostream lost(nullptr);
    std::ostringstream err;
    // The good plug alone would give 0, so the 1 can only come from the lost report.
    EXPECT_EQ(RunWithoutWindow({"--loopback", "--simulated", "norton"}, Sources(tree), ports.openers(), lost, err), 1);
    EXPECT_EQ(err.str(), "velmora-pins: cannot write the report: the output failed\n");
    // RunPins is not used here, as it brings its own output streams, so the state is cleared by
    // hand.
    ResetHardwareState();
}
} // namespace
