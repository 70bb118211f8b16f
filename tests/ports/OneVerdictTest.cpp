// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// velmora-ports and velmora judge a row by the same checks: over the same damaged tree
// velmora-ports' report and the program's menu and port bus give the same verdict (the
// row missing from the menu, or refused for the same reason). The nodes are looked at
// as on the machine: a plain file does not stand for a ppdev node here.
#include "hardware/Fault.h"
#include "hardware/PortSet.h"
#include "ports/PortReport.h"
#include "system/CardPorts.h"
#include "system/SystemPortBus.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/PrivateTmpfs.h"
#include "tests/support/RecordingPorts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

constexpr const char* NotInMenu = "not in the menu";

// The tree as the machine's: nodes looked at as they are, direct I/O granted.
SystemSources MachineSources(const FakeSystemTree& tree)
{
    return {tree.procRoot(), tree.devRoot(), tree.sysRoot(), [](std::uint16_t) { return 0; }};
}

// velmora-ports' verdict on the row: "usable", the first problem's line (its words,
// then its detail in brackets), or not listed.
std::string ReportVerdict(const FakeSystemTree& tree, const PortRow& row, std::string& report)
{
    std::ostringstream out;
    ReportPorts(MachineSources(tree), out);
    report = out.str();
    const auto section = report.find("\n" + row.caption + "\n");
    if (section == std::string::npos)
        return NotInMenu;
    const auto usable = report.find("  Usable: ", section);
    if (report.compare(usable, 13, "  Usable: yes") == 0)
        return "usable";
    const auto problem = report.find("    - ", usable) + 6;
    return "refused: " + report.substr(problem, report.find('\n', problem) - problem);
}

// velmora's verdict: whether the menu has the row, and what its first access meets.
std::string ProgramVerdict(const FakeSystemTree& tree, const PortRow& row)
{
    const PortRows rows = MenuPortRows(ParportDirectory(tree.procRoot(), tree.devRoot()).ports());
    if (!FindPortRow(rows, row.base))
        return NotInMenu;
    RecordingPorts ports;
    SystemPortBus bus(rows, MachineSources(tree), ports.openers());
    SetPortSet(row.base);
    std::string verdict = "usable";
    try {
        bus.out(row.base, 0x00);
    } catch (const PortAccessFault& fault) {
        // "LPT1 @378: <what>.\n<fix>.\n..." as the error report shows it.
        const std::string& reason = fault.details();
        const std::string first = reason.substr(0, reason.find('\n'));
        verdict = "refused: " + first.substr(row.caption.size() + 2, first.size() - row.caption.size() - 3);
    }
    SetPortSet(TableRow(1).base);
    return verdict;
}

struct VerdictCase {
    const char* what;
    std::function<void(const FakeSystemTree&)> setUp;
    PortRow row;
    // The verdict both give; what velmora-ports says besides, where it names more.
    std::function<std::string(const FakeSystemTree&)> verdict;
    const char* reportAlsoSays;
};

std::string Node(const FakeSystemTree& tree)
{
    return (tree.devRoot() / "parport0").string();
}

// Both verdicts, and whether the report says what the case adds, as one text; and the
// same text as it should be.
struct Outcome {
    std::string found;
    std::string expected;
};

Outcome BothVerdicts(const VerdictCase& c)
{
    FakeSystemTree tree;
    c.setUp(tree);
    std::string report;
    const std::string verdict = c.verdict(tree);
    std::string ports = ReportVerdict(tree, c.row, report);
    // The report's line goes on with the problem's detail.
    if (ports.starts_with(verdict + " ("))
        ports = verdict;
    const std::string program = ProgramVerdict(tree, c.row);
    const bool says = !c.reportAlsoSays || report.find(c.reportAlsoSays) != std::string::npos;
    return {"velmora-ports: " + ports + "\nvelmora: " + program + (says ? "" : "\nthe report does not say it"),
            "velmora-ports: " + verdict + "\nvelmora: " + verdict};
}

void Lpt1WithNode(const FakeSystemTree& tree, const std::function<void(const fs::path&)>& makeNode)
{
    tree.addKernelPort(0, Lpt1Base);
    makeNode(tree.devRoot() / "parport0");
}

const VerdictCase Cases[] = {
    {"a regular file at /dev/parport0",
     [](const FakeSystemTree& t) { Lpt1WithNode(t, [&](const fs::path&) { t.addNode(0); }); }, TableRow(1),
     [](const FakeSystemTree& t) {
         return "refused: " + Node(t) + " is a regular file, not the device of the kernel's ppdev driver";
     },
     nullptr},
    {"a folder at /dev/parport0",
     [](const FakeSystemTree& t) { Lpt1WithNode(t, [](const fs::path& node) { fs::create_directory(node); }); },
     TableRow(1),
     [](const FakeSystemTree& t) {
         return "refused: " + Node(t) + " is a folder, not the device of the kernel's ppdev driver";
     },
     nullptr},
    {"a link to /dev/null at /dev/parport0",
     [](const FakeSystemTree& t) { Lpt1WithNode(t, [](const fs::path& node) { fs::create_symlink("/dev/null", node); }); },
     TableRow(1),
     [](const FakeSystemTree& t) {
         return "refused: " + Node(t) + " is the character device 1:3, not the device of the kernel's ppdev driver";
     },
     nullptr},
    {"a card at FFFE, whose control register would wrap to 0",
     [](const FakeSystemTree& t) {
         t.addKernelPort(1, "65534\t0\n");
         t.addNode(1);
     },
     {"parport1 @FFFE", 0xFFFE}, [](const FakeSystemTree&) { return std::string(NotInMenu); },
     "its base 0xFFFE leaves no room for its three registers below 0x10000"},
    {"a kernel port at 37A, among LPT1's registers",
     [](const FakeSystemTree& t) {
         t.addKernelPort(1, "890\t1914\n");
         t.addNode(1);
     },
     TableRow(1),
     [](const FakeSystemTree&) {
         return std::string("refused: the kernel's parport1 at 37A drives some of its registers (378 to 37A)");
     },
     "Fix: Use the row parport1 @37A for that port"},
};

TEST(OneVerdictTest, VelmoraPortsAndTheProgramJudgeADamagedTreeAlike)
{
    for (const VerdictCase& c : Cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = BothVerdicts(c);
        EXPECT_EQ(outcome.found, outcome.expected);
    }
}

// ppdev's major with a minor past every port: no driver answers it (ENXIO on open),
// as with a node left behind in /dev. Made on a tmpfs of a child's own.
TEST(OneVerdictTest, AStaleNodeWithNoDriverBehindItIsRefusedAlike)
{
    if (!CanMountPrivately())
        GTEST_SKIP() << "needs root: the device node is made on a tmpfs in a mount namespace of a child's own";
    const VerdictCase stale{
        "a stale ppdev node",
        [](const FakeSystemTree& t) {
            Lpt1WithNode(t, [](const fs::path& node) {
                if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(99, 200)) != 0)
                    throw std::runtime_error("cannot make the node");
            });
        },
        TableRow(1),
        [](const FakeSystemTree& t) {
            return "refused: " + Node(t) + " answers to no driver (No such device or address)";
        },
        "Fix: Load the drivers with sudo modprobe parport_pc ppdev"};
    // The tree is made in the child, whose temporary folder is the tmpfs.
    const std::string found = RunOnPrivateTmpfs(fs::temp_directory_path(), [&] {
        const Outcome outcome = BothVerdicts(stale);
        return outcome.found == outcome.expected ? std::string("alike") : outcome.found + "\ninstead of\n" + outcome.expected;
    });
    EXPECT_EQ(found, "alike");
}
} // namespace
