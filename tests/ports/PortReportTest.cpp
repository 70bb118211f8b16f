// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ports/PortReport.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/OpenWatch.h"
#include "tests/support/Unprivileged.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {
using ::testing::HasSubstr;
using ::testing::Not;

// Runs ReportPorts over fake system trees and compares its text and exit status: which menu rows
// are usable and by what route, why others are not and what would help, whether direct I/O is
// possible, and which other ports and untaken cards there are. A test first fills a FakeSystemTree
// with proc, dev and sys files, then ReportOver runs the report with an ioperm answer that the
// test chooses. ReportAsNobody does the same in an unprivileged child, where file permissions
// decide the outcome. Status 0 goes with at least one usable row, status 1 with none.
constexpr const char* WithRawIo = "Name:\tvelmora-ports\nCapEff:\t000001ffffffffff\n";
// CapEff is the hexadecimal mask of the effective capabilities, and CAP_SYS_RAWIO is bit 17 of it.
// The mask above has bits 0 to 40 set and so includes it; this one has no bit set.
constexpr const char* WithoutRawIo = "Name:\tvelmora-ports\nCapEff:\t0000000000000000\n";
// How velmora-ports says to load the drivers at every boot, as a problem's last line.
const std::string LoadAtBoot = "      Lasting: to load the drivers at every boot: printf 'parport_pc\\nppdev\\n' | sudo tee "
                               "/etc/modules-load.d/parport.conf\n";
// Stands right after a Fix line that names lp as the usual holder. The indent and the closing line
// break belong to it, because the tests join it to the neighbouring lines of the report without
// adding anything.
const std::string KeepLpOff = "      Lasting: to keep lp off at every boot: echo 'blacklist lp' | sudo tee "
                              "/etc/modprobe.d/no-lp.conf, and remove the line lp from /etc/modules where it has one\n";

// The status is what ReportPorts returned, except for -1, which ReportAsNobody sets when the
// child's result has no status line. No test expects -1, so such a result fails where the status
// is compared.
struct Report {
    int status;
    std::string text;
};

// The report over the tree, with ioperm answering refusal for every base.
Report ReportOver(const FakeSystemTree& tree, int refusal = ENOSYS)
{
    // The refusal is an errno value, with 0 for granted. The default ENOSYS means a kernel without
    // port I/O, so unless a test says otherwise a row can be usable only through the kernel's
    // driver. The plain files that addNode makes pass for device nodes with these sources, as the
    // usable rows below show.
    const SystemSources sources = tree.sources([refusal](std::uint16_t) { return refusal; });
    std::ostringstream out;
    const int status = ReportPorts(sources, out);
    return {status, out.str()};
}

// The same as nobody, in a child process.
Report ReportAsNobody(const FakeSystemTree& tree)
{
    // The child hands back a single string, so the status travels as a first line of its own ahead
    // of the text, as in "1\nThe ports of ...". The tree must be complete before this call,
    // because the report reads it inside the child.
    const std::string result = RunAsNobody([&] {
        const Report report = ReportOver(tree);
        return std::to_string(report.status) + "\n" + report.text;
    });
    // Only the first line break divides the status from the text; the later ones belong to the
    // report. A result without any cannot hold both parts, so it is passed on whole as the text,
    // where a failing check can show it.
    const auto lineEnd = result.find('\n');
    if (lineEnd == std::string::npos)
        return {-1, result};
    return {std::stoi(result.substr(0, lineEnd)), result.substr(lineEnd + 1)};
}

// The path as the report prints it, which lies under the tree's own dev folder and not under /dev.
// It is only put together here, so it also serves for a node that was never made.
std::string Node(const FakeSystemTree& tree, int number)
{
    return (tree.devRoot() / ("parport" + std::to_string(number))).string();
}

// The node is opened to see that a driver answers it, which claims nothing, and closed
// again: nothing reaches the port.
TEST(PortReportTest, AUsableLpt1EndsWithStatusZeroWithoutTouchingThePort)
{
    FakeSystemTree tree;
    tree.write("proc/self/status", WithRawIo);
    tree.addKernelPort(0, Lpt1Base);
    // The watch has to be in place before the report runs, since it is asked afterwards whether
    // the node was opened in between.
    OpenWatch node(tree.addNode(0));
    const Report report = ReportOver(tree);
    EXPECT_EQ(report.status, 0);
    // The fragment runs on to the heading of the next row, so nothing may follow "Usable: yes",
    // neither a problem nor a word of caution.
    EXPECT_THAT(report.text, HasSubstr("LPT1 @378\n"
                                       "  Route:  " + Node(tree, 0) + " (the kernel's parport0 is at 0x378)\n"
                                       "  Usable: yes\n"
                                       "LPT2 @278\n"));
    // LPT1 stands alone in the result because the other table rows have no kernel port and ioperm
    // answers ENOSYS, which closes the direct route to them as well.
    EXPECT_THAT(report.text, HasSubstr("\nOther parallel ports: none\n\n"
                                       "Parallel port cards that no driver has taken: none\n\n"
                                       "Result: usable in Velmora's Hardware /Portadress menu: LPT1 @378.\n"
                                       "With a loopback plug on it, velmora-pins --loopback \"LPT1 @378\" checks "
                                       "its lines.\n"));
    EXPECT_TRUE(node.opened()) << "a node that no driver answers would pass";
    // The node is a plain file here, so bytes written to it would stay there and show in its size.
    EXPECT_EQ(std::filesystem::file_size(Node(tree, 0)), 0u) << "the report must not write to a port";
}

TEST(PortReportTest, APortWithoutPermissionNamesItsGroupAndHowToJoinIt)
{
    if (!CanDropPrivileges())
        GTEST_SKIP() << "needs root: the node is handed to group lp and the report runs as nobody";
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base);
    // With the mode rw-rw---- and the group lp, a user who is neither the owner nor in the group
    // gets permission denied. Root would get past that mode, which is why the report has to run as
    // nobody.
    HandToGroup(tree.addNode(0), "lp");
    const Report report = ReportAsNobody(tree);
    EXPECT_EQ(report.status, 1) << report.text;
    EXPECT_THAT(report.text, HasSubstr("LPT1 @378\n"
                                       "  Route:  " + Node(tree, 0) + " (the kernel's parport0 is at 0x378)\n"
                                       "  Usable: no\n"
                                       "    - " + Node(tree, 0) + " belongs to group lp, and this user may not read and "
                                       "write it (permission denied; its mode is rw-rw----)\n"
                                       "      Fix: Join the group with sudo adduser $USER lp and log in again\n"
                                       "      Lasting: the membership lasts; nothing more to do after a reboot\n"
                                       "LPT2 @278\n"));
    EXPECT_THAT(report.text, HasSubstr("Result: no row of the port menu is usable (see above)"));
}

TEST(PortReportTest, AMachineWithoutAnyParallelPortSaysSoAndEndsWithStatusOne)
{
    FakeSystemTree tree;
    tree.write("proc/self/status", WithRawIo);
    std::string rows;
    // Caption and base share one literal: the first nine characters are the caption, the colon at
    // index 9 is skipped, and the base starts at index 10. "LPT3 @3BC:0x3BC" gives "LPT3 @3BC" and
    // "0x3BC". The rows are joined in the order of this list, which must be the order of the menu.
    for (const char* row : {"LPT1 @378:0x378", "LPT2 @278:0x278", "LPT3 @3BC:0x3BC", "LPT4 @2BC:0x2BC"}) {
        const std::string caption(row, 9);
        const std::string base(row + 10);
        // The Route line shows the base with its 0x, the problem and its fix show it without, so
        // substr(2) turns "0x3BC" into "3BC".
        rows += caption + "\n"
                "  Route:  direct I/O (the kernel lists no parallel port at " + base + ")\n"
                "  Usable: no\n"
                "    - the kernel knows no port at " + base.substr(2) + ", and direct port I/O does not exist on "
                "this kernel (see \"Direct I/O\" below)\n"
                "      Fix: If a port sits at " + base.substr(2) + ", let the kernel drive it: sudo modprobe "
                "parport_pc ppdev\n" + LoadAtBoot;
    }
    // The report is compared as a whole here and not by fragments, so this text also fixes the
    // order of the sections and the blank lines between them. The capability is present and direct
    // I/O is still not possible: ENOSYS means that the kernel has no port I/O to permit.
    const std::string expected =
        "The ports of Velmora's port menu, as this user would find them:\n\n" + rows +
        "\n"
        "Direct I/O on this machine: not possible\n"
        "  - direct port I/O does not exist on this kernel (ioperm: Function not implemented). Only a port that "
        "the kernel drives can be used here, through its /dev/parportN.\n"
        "  Capability CAP_SYS_RAWIO: present\n"
        "  Kernel lockdown: none (the kernel shows no lockdown setting)\n"
        "\n"
        "Other parallel ports: none\n"
        "The kernel lists no parallel port: " + (tree.procRoot() / "sys/dev/parport").string() +
        " is missing, so no parallel port driver is loaded (sudo modprobe parport_pc ppdev).\n"
        "Lasting: to load the drivers at every boot: printf 'parport_pc\\nppdev\\n' | sudo tee "
        "/etc/modules-load.d/parport.conf\n"
        "Where to look: is the port enabled in the BIOS/UEFI setup? dmesg | grep -i parport shows what the "
        "kernel found at boot; lspci | grep -i parallel shows a parallel port card on the PCI or PCIe bus.\n"
        "\n"
        "Parallel port cards that no driver has taken: none\n"
        "\n"
        "Result: no row of the port menu is usable (see above); Velmora reports \"Privilegierte Anweisung\" on "
        "each.\n";
    const Report report = ReportOver(tree);
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.text, expected);
}

TEST(PortReportTest, ACardPortIsARowOfTheMenuAndNamedWhereATableRowCannotBeReached)
{
    FakeSystemTree tree;
    tree.write("proc/self/status", WithoutRawIo);
    // The kernel gives the bases in decimal: 53264 is 0xD010 and 59392 is 0xE800. Neither is an
    // address of the table, so both ports get rows named after the kernel's port. The "lp\n" given
    // for the second one is its holder, which makes that row unusable while the first stays
    // usable.
    tree.addKernelPort(0, "53264\t53272\n");
    tree.addNode(0);
    tree.addKernelPort(1, "59392\t59400\n", "lp\n");
    tree.addNode(1);
    // One usable row is enough for status 0, although the table rows fail for want of the
    // capability and parport1 is held.
    const Report report = ReportOver(tree, EPERM);
    EXPECT_EQ(report.status, 0) << report.text;
    // Since the tree has card ports with rows of their own, the fix points to those rows instead
    // of advising to load the drivers. It names parport1 too, although that one is held at the
    // moment.
    EXPECT_THAT(report.text, HasSubstr("LPT1 @378\n"
                                       "  Route:  direct I/O (the kernel lists no parallel port at 0x378)\n"
                                       "  Usable: no\n"
                                       "    - the kernel knows no port at 378, and direct port I/O needs CAP_SYS_RAWIO "
                                       "(see \"Direct I/O\" below)\n"
                                       "      Fix: This PC's ports: parport0 @D010, parport1 @E800 (in the Hardware "
                                       "/Portadress menu)\n"));
    EXPECT_THAT(report.text, HasSubstr("LPT4 @2BC\n"));
    EXPECT_THAT(report.text,
                HasSubstr("parport0 @D010\n"
                          "  Card:   a port at an address of its own (a PCIe or ExpressCard card); the menu row "
                          "parport0 @D010 reaches it through the kernel's driver only\n"
                          "  Route:  " + Node(tree, 0) + " (the kernel's parport0 is at 0xD010)\n"
                          "  Usable: yes\n"
                          "parport1 @E800\n"));
    EXPECT_THAT(report.text, HasSubstr("    - lp holds the port (as " +
                                       (tree.kernelPortDir(1) / "devices/active").string() +
                                       " says; Velmora does not wait for it)\n"
                                       "      Fix: What usually holds a port is the kernel's printer driver lp (sudo "
                                       "rmmod lp) or a print job; try again once lp has let it go\n" + KeepLpOff));
    // Both card ports already have rows in the menu, so they must not turn up a second time as
    // other ports.
    EXPECT_THAT(report.text, HasSubstr("\nOther parallel ports: none\n"));
    // Only parport0 is offered for use and for the loopback check; parport1 has a row as well, but
    // lp holds it.
    EXPECT_THAT(report.text, HasSubstr("Result: usable in Velmora's Hardware /Portadress menu: parport0 @D010.\n"
                                       "With a loopback plug on it, velmora-pins --loopback \"parport0 @D010\" "
                                       "checks its lines.\n"));
}

TEST(PortReportTest, AKernelPortWhoseBaseCannotBeReadIsListedAsOutOfReach)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base);
    tree.addNode(0);
    // Without a readable number there is no address to make a menu row from, so this port can only
    // appear among the other ports. It has no node in the tree either, yet the report names the
    // path where the node would be.
    tree.addKernelPort(1, "not a number\n");
    const Report report = ReportOver(tree);
    EXPECT_EQ(report.status, 0);
    EXPECT_THAT(report.text, HasSubstr("Other parallel ports:\n"
                                       "  parport1 (" + Node(tree, 1) + "): its base address cannot be read; Velmora "
                                       "cannot reach it\n\n"));
    // The advice on BIOS setup, dmesg and lspci goes with a machine on which the kernel lists no
    // port at all, as in the full report above. Here it lists two, one of them unreadable.
    EXPECT_THAT(report.text, Not(HasSubstr("Where to look")));
}

TEST(PortReportTest, AUsbPrinterIsReportedAsUnableToDriveSingleLines)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base);
    tree.addNode(0);
    tree.write("dev/usb/lp0", "");
    // A second device in the same folder that is no printer: the report has to choose by name and
    // not list whatever lies in dev/usb.
    tree.write("dev/usb/hiddev0", "");
    const Report report = ReportOver(tree);
    EXPECT_EQ(report.status, 0);
    EXPECT_THAT(report.text,
                HasSubstr("Other parallel ports:\n"
                          "  " + (tree.devRoot() / "usb/lp0").string() + ": a USB printer adapter, without an I/O "
                          "address; it passes print data only and cannot drive single lines, so Velmora cannot "
                          "use it\n\n"));
    EXPECT_THAT(report.text, Not(HasSubstr("hiddev0")));
}

TEST(PortReportTest, SaysWhyAKernelPortOfTheTableCannotBeHad)
{
    const struct {
        const char* what;
        std::function<void(const FakeSystemTree&)> setUp;
        // The expected text is built by a function because it contains paths of the case's tree,
        // which exists only once the loop has made it.
        std::function<std::string(const FakeSystemTree&)> problem;
    } cases[] = {
        {"held by the printer driver",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, Lpt1Base, "lp0\n");
             t.addNode(0);
         },
         [](const FakeSystemTree& t) {
             return "    - lp0 holds the port (as " + (t.kernelPortDir(0) / "devices/active").string() +
                    " says; Velmora does not wait for it)\n"
                    "      Fix: What usually holds a port is the kernel's printer driver lp (sudo rmmod lp) or a "
                    "print job; try again once lp0 has let it go\n" + KeepLpOff;
         }},
        {"no device node",
         [](const FakeSystemTree& t) { t.addKernelPort(0, Lpt1Base); },
         [](const FakeSystemTree& t) {
             // The kernel port is listed but no node was added, so the route still names the
             // kernel's driver while the problem names the missing node. The row must not fall
             // back to direct I/O.
             return "    - the kernel drives it as parport0, but " + Node(t, 0) +
                    " is missing (the ppdev driver is not loaded)\n"
                    "      Fix: Load it with sudo modprobe ppdev\n" + LoadAtBoot;
         }},
        {"holder unreadable",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, Lpt1Base);
             // Without the active file the holder is unknown, and the row must then be refused and
             // not taken for free. The node is present, so nothing else stands in the way of the
             // port.
             std::filesystem::remove(t.kernelPortDir(0) / "devices/active");
             t.addNode(0);
         },
         [](const FakeSystemTree& t) {
             return "    - Velmora cannot tell whether another program holds the port (" +
                    (t.kernelPortDir(0) / "devices/active").string() +
                    " cannot be read; Velmora does not claim a port it cannot check)\n";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        c.setUp(tree);
        const Report report = ReportOver(tree);
        EXPECT_EQ(report.status, 1);
        // The fragment reaches from one row heading to the next and so fixes the whole section:
        // one problem and nothing after it. For the unreadable holder this also shows that no Fix
        // line follows.
        EXPECT_THAT(report.text, HasSubstr("LPT1 @378\n"
                                           "  Route:  " + Node(tree, 0) + " (the kernel's parport0 is at 0x378)\n"
                                           "  Usable: no\n" + c.problem(tree) + "LPT2 @278\n"));
    }
}

TEST(PortReportTest, SaysWhetherAndWhyDirectIoIsAllowed)
{
    // EPERM alone does not tell the reason. Three cases share it, and the lockdown file and the
    // CapEff line tell them apart; with neither of them the report can only say that the kernel
    // refuses.
    const struct {
        const char* what;
        int refusal;
        const char* status;   // the process status, or nullptr for none
        // The file lists every mode and puts the active one in brackets, so "none [integrity]
        // confidentiality" has to be read as integrity.
        const char* lockdown; // the lockdown file, or nullptr for none
        // The tree has no kernel port in any case, so a row can be usable only by direct I/O. That
        // is why the granted case alone ends with 0.
        int exitStatus;
        std::string paragraph;
    } cases[] = {
        {"granted", 0, WithRawIo, "[none] integrity confidentiality\n", 0,
         "Direct I/O on this machine: possible\n"
         "  Capability CAP_SYS_RAWIO: present\n"
         "  Kernel lockdown: none\n"},
        {"no port I/O in the kernel", ENOSYS, WithoutRawIo, nullptr, 1,
         "Direct I/O on this machine: not possible\n"
         "  - direct port I/O does not exist on this kernel (ioperm: Function not implemented). Only a port that "
         "the kernel drives can be used here, through its /dev/parportN.\n"
         "  Capability CAP_SYS_RAWIO: missing\n"
         "  Kernel lockdown: none (the kernel shows no lockdown setting)\n"},
        {"lockdown", EPERM, WithRawIo, "none [integrity] confidentiality\n", 1,
         "Direct I/O on this machine: not possible\n"
         "  - direct port I/O is forbidden by kernel lockdown (integrity) (ioperm: Operation not permitted). Only a "
         "port that the kernel drives can be used here, through its /dev/parportN.\n"
         "  Capability CAP_SYS_RAWIO: present\n"
         "  Kernel lockdown: integrity\n"},
        {"no capability", EPERM, WithoutRawIo, "[none] integrity confidentiality\n", 1,
         "Direct I/O on this machine: not possible\n"
         "  - direct port I/O needs CAP_SYS_RAWIO (ioperm: Operation not permitted). Rather let the kernel drive "
         "the port (sudo modprobe parport_pc ppdev) and use its /dev/parportN.\n"
         "  Capability CAP_SYS_RAWIO: missing\n"
         "  Kernel lockdown: none\n"},
        {"refused for another reason", EPERM, nullptr, nullptr, 1,
         "Direct I/O on this machine: not possible\n"
         "  - direct port I/O is refused by the kernel (ioperm: Operation not permitted). Rather let the kernel "
         "drive the port (sudo modprobe parport_pc ppdev) and use its /dev/parportN.\n"
         "  Capability CAP_SYS_RAWIO: unknown (no CapEff line in the process status)\n"
         "  Kernel lockdown: none (the kernel shows no lockdown setting)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        // With nullptr the case writes no status file, and the capability must then be called
        // unknown, which is not the same as missing.
        if (c.status)
            tree.write("proc/self/status", c.status);
        if (c.lockdown)
            tree.write("sys/kernel/security/lockdown", c.lockdown);
        const Report report = ReportOver(tree, c.refusal);
        EXPECT_EQ(report.status, c.exitStatus);
        // The paragraph already ends with a line break, so the one added here demands a blank line
        // after it, as the two in front demand one before it. An additional line at either end of
        // the paragraph would fail the check.
        EXPECT_THAT(report.text, HasSubstr("\n\n" + c.paragraph + "\n"));
    }
}

TEST(PortReportTest, ALpt1ReachedByDirectIoIsUsableWithAWordOfCaution)
{
    FakeSystemTree tree;
    // Keeps each base that ioperm is asked for, in order, so that repeated questions show up as
    // well.
    std::vector<std::uint16_t> asked;
    const SystemSources sources = tree.sources([&](std::uint16_t base) {
        asked.push_back(base);
        return 0;
    });
    std::ostringstream out;
    EXPECT_EQ(ReportPorts(sources, out), 0);
    // No row has a kernel port here, yet the report asks once, for 0x378, and that answer serves
    // for all of them. Asking for each row would leave several entries.
    EXPECT_EQ(asked, std::vector<std::uint16_t>{0x378});
    EXPECT_THAT(out.str(), HasSubstr("LPT1 @378\n"
                                     "  Route:  direct I/O (the kernel lists no parallel port at 0x378)\n"
                                     "  Usable: yes, by direct I/O; the kernel knows no port at 378, so make sure "
                                     "a port really sits there\n"));
    // The kernel lists no port, but with direct I/O one may sit at a table address unknown to it,
    // so the report may advise caution and not deny that there is a port.
    EXPECT_THAT(out.str(), Not(HasSubstr("This machine has no parallel port")));
}
TEST(PortReportTest, AListOfPortsThatCannotBeReadIsNamedAmongTheOtherPorts)
{
    if (!CanDropPrivileges())
        GTEST_SKIP() << "needs root: the list is closed to nobody, who reads it";
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base);
    // Mode 0711 lets other users pass through the folder but not list it. Files whose path is
    // known stay within reach, while going through the entries fails with "Permission denied",
    // which the report must pass on and not take for an empty list.
    std::filesystem::permissions(tree.procRoot() / "sys/dev/parport", std::filesystem::perms(0711));
    const Report report = ReportAsNobody(tree);
    EXPECT_THAT(report.text, HasSubstr("Other parallel ports:\n"
                                       "  " + (tree.procRoot() / "sys/dev/parport").string() +
                                       " could not be read to its end (Permission denied): ports past those listed "
                                       "may be missing\n"));
}

// The resource file of a card with two I/O ranges (its port's registers and their
// ECP upper half) and a memory range, as the kernel writes it: start, end and flags of
// each of its resources, unused ones all zero.
constexpr const char* TwoIoRangesAndMemory = "0x000000000000d010 0x000000000000d017 0x0000000000040101\n"
                                             "0x000000000000d000 0x000000000000d007 0x0000000000040101\n"
                                             "0x00000000fe800000 0x00000000fe8007ff 0x0000000000040200\n"
                                             "0x0000000000000000 0x0000000000000000 0x0000000000000000\n";

TEST(PortReportTest, NamesAParallelCardThatNoDriverHasTakenWithItsIoRangesAndTheCommandThatTakesIt)
{
    const struct {
        const char* what;
        bool parportPcLoaded;
        std::string fixNote;
    } cases[] = {
        {"parport_pc not loaded", false, ""},
        {"parport_pc loaded", true,
         " (parport_pc is loaded: unload it first with sudo modprobe -r parport_pc, after ppdev and lp where they "
         "are loaded)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        // A usable LPT1 keeps the status at 0, so the cards below are reported without changing
        // the outcome.
        tree.addKernelPort(0, Lpt1Base);
        tree.addNode(0);
        // This card has two I/O ranges, and io= must get the first as listed, 0xD010, not the
        // lowest, 0xD000. The memory range and the all-zero line must not appear among its I/O
        // ranges.
        tree.addPciDevice("0000:03:00.0", "0x070101", "0x1c00", "0x3050", TwoIoRangesAndMemory);
        // Taken by a driver, a parallel controller of another kind, not a parallel
        // controller at all, one with no I/O ranges: none of them named, but the last.
        tree.addPciDevice("0000:04:00.0", "0x070103", "0x9710", "0x9865", TwoIoRangesAndMemory, "parport_pc");
        // This device and the next have I/O ranges and no driver, just like the first card, so it
        // is their class alone that keeps them out of the list.
        tree.addPciDevice("0000:05:00.0", "0x070002", "0x9710", "0x9900", TwoIoRangesAndMemory);
        tree.addPciDevice("0000:00:1f.3", "0x040300", "0x8086", "0xa348", TwoIoRangesAndMemory);
        // The class fits and no driver has it, but its only range is memory. It is therefore named
        // without a Fix, as there is no address to give to io=.
        tree.addPciDevice("0000:06:00.0", "0x070100", "0x1415", "0xc11b",
                          "0x00000000fe900000 0x00000000fe9007ff 0x0000000000040200\n");
        // An entry under sys/module is how the report learns that parport_pc is loaded. A loaded
        // module does not take new options from modprobe, so the Fix line then has to say that it
        // must be unloaded first.
        if (c.parportPcLoaded)
            tree.write("sys/module/parport_pc/refcnt", "0\n");
        const Report report = ReportOver(tree);
        EXPECT_EQ(report.status, 0);
        // The fragment spans everything from the heading to the result, so the three devices
        // passed over cannot appear anywhere in the list. It also fixes the order, with 03:00.0
        // before 06:00.0.
        EXPECT_THAT(report.text,
                    HasSubstr("\n\nParallel port cards that no driver has taken:\n"
                              "  0000:03:00.0 (PCI 1c00:3050): I/O 0xD010-0xD017, 0xD000-0xD007\n"
                              "    Fix: sudo modprobe parport_pc io=0xD010 irq=none" + c.fixNote + "\n"
                              "    Lasting: to have parport_pc drive it at every boot: echo 'options parport_pc "
                              "io=0xD010 irq=none' | sudo tee /etc/modprobe.d/parport-card.conf, and printf "
                              "'parport_pc\\nppdev\\n' | sudo tee /etc/modules-load.d/parport.conf\n"
                              "  0000:06:00.0 (PCI 1415:c11b): no I/O ranges, so parport_pc cannot drive it\n"
                              "\nResult: "));
    }
}
} // namespace
