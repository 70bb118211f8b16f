// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Fault.h"
#include "hardware/PortRegisters.h"
#include "hardware/PortSet.h"
#include "system/CardPorts.h"
#include "system/SystemPortBus.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/OpenWatch.h"
#include "tests/support/PrivateTmpfs.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace {
constexpr const char* Refused = "Privilegierte Anweisung";

// The tree, with ioperm refused: a test never drives a port of the machine.
SystemSources Sources(const FakeSystemTree& tree)
{
    return tree.sources([](std::uint16_t) { return EPERM; });
}

// The port fault that the access throws, if it throws one.
std::optional<PortAccessFault> FaultFrom(const std::function<void()>& access)
{
    try {
        access();
    } catch (const PortAccessFault& fault) {
        return fault;
    }
    return std::nullopt;
}

// The message of the port fault that the access throws, or "no fault".
std::string FaultOf(const std::function<void()>& access)
{
    const auto fault = FaultFrom(access);
    return fault ? fault->what() : "no fault";
}

// The reason that the port fault of the access carries, or "no fault".
std::string ReasonOf(const std::function<void()>& access)
{
    const auto fault = FaultFrom(access);
    return fault ? fault->details() : "no fault";
}

// A write to LPT1's data register and a read of its control register on a fresh bus.
std::string Lpt1Faults(const FakeSystemTree& tree)
{
    SystemPortBus bus(PortTable(), Sources(tree));
    return FaultOf([&] { bus.out(0x378, 0x00); }) + " / " + FaultOf([&] { bus.in(0x37A); });
}

std::ptrdiff_t OpenDescriptors()
{
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return std::distance(begin(fds), end(fds));
}

const std::string BothRefused = std::string(Refused) + " / " + Refused;

struct RefusalCase {
    const char* what;
    std::function<void(const FakeSystemTree&)> setUp;
};

TEST(SystemPortBusTest, RefusesEveryPortTheSystemWillNotGive)
{
    const RefusalCase cases[] = {
        {"the kernel lists the port but its node is missing",
         [](const FakeSystemTree& t) { t.addKernelPort(0, Lpt1Base); }},
        {"the node is a plain file: every driver request fails",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, Lpt1Base);
             t.addNode(0);
         }},
        {"the node is a folder",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, Lpt1Base);
             std::filesystem::create_directory(t.devRoot() / "parport0");
         }},
        {"the holder cannot be read",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, Lpt1Base);
             std::filesystem::remove(t.kernelPortDir(0) / "devices/active");
             t.addNode(0);
         }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        c.setUp(tree);
        const auto openBefore = OpenDescriptors();
        EXPECT_EQ(Lpt1Faults(tree), BothRefused);
        EXPECT_EQ(OpenDescriptors(), openBefore); // a refused node is closed again
    }
}

TEST(SystemPortBusTest, RefusesWhatOnlyPrivilegeWouldPass)
{
    if (!CanDropPrivileges())
        GTEST_SKIP() << "needs root: the node is handed to group lp and the bus runs as nobody";
    // Each tree has a node parport0, which only the port at LPT1's base would use.
    const RefusalCase cases[] = {
        {"no permission to the node",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, Lpt1Base);
             HandToGroup(t.devRoot() / "parport0", "lp");
         }},
        {"ioperm refused where the kernel lists no port", [](const FakeSystemTree&) {}},
        {"ioperm refused next to a port at another base",
         [](const FakeSystemTree& t) { t.addKernelPort(0, "6320\t7344\n"); }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        const auto node = tree.addNode(0);
        c.setUp(tree);
        OpenWatch watch(node);
        EXPECT_EQ(RunAsNobody([&] { return Lpt1Faults(tree); }), BothRefused);
        EXPECT_FALSE(watch.opened()); // the refusal came before any open succeeded
    }
}

TEST(SystemPortBusTest, RefusesANodeWithNoDeviceBehindIt)
{
    if (!CanMountPrivately())
        GTEST_SKIP() << "needs root: the device node is made on a tmpfs in a mount namespace of a child's own";
    // The tree is made in the child, whose temporary folder is the tmpfs.
    const std::string faults = RunOnPrivateTmpfs(std::filesystem::temp_directory_path(), [] {
        FakeSystemTree tree;
        tree.addKernelPort(0, Lpt1Base);
        // ppdev's major with a minor past every port: the kernel answers ENXIO.
        const auto node = tree.devRoot() / "parport0";
        if (mknod(node.c_str(), S_IFCHR | 0666, makedev(99, 200)) != 0)
            return std::string("cannot make a device node");
        return Lpt1Faults(tree);
    });
    EXPECT_EQ(faults, BothRefused);
}

TEST(SystemPortBusTest, RefusesAPortHeldByAnotherAtOnceWithoutOpeningIt)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base, "lp0\n");
    OpenWatch node(tree.addNode(0));
    SystemPortBus bus(PortTable(), Sources(tree));
    EXPECT_EQ(FaultOf([&] { bus.out(0x37A, 0xFF); }), Refused);
    EXPECT_FALSE(node.opened());

    // A refused open is not kept: once the holder has let go, the next access opens the node.
    tree.setActive(0, "none\n");
    EXPECT_EQ(FaultOf([&] { bus.in(0x379); }), Refused); // a plain file answers no driver request
    EXPECT_TRUE(node.opened());
}

TEST(SystemPortBusTest, AnAccessOpensThePortOfTheRowThatHoldsTheAddress)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, "632\t1656\n");
    OpenWatch lpt2(tree.addNode(0));
    const struct {
        std::uint16_t address;
        bool opensLpt2;
    } cases[] = {
        {0x277, false}, {0x278, true}, {0x279, true}, {0x27A, true},
        {0x27B, false}, {0x3F8, false}, {0x0000, false}, {0xFFFF, false},
    };
    SystemPortBus bus(PortTable(), Sources(tree));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(FaultOf([&] { bus.in(c.address); }), Refused);
        EXPECT_EQ(FaultOf([&] { bus.out(c.address, 0); }), Refused);
        EXPECT_EQ(lpt2.opened(), c.opensLpt2);
    }
}
constexpr const char* WithoutRawIo = "Name:\tvelmora\nCapEff:\t0000000000000000\n";
const PortRow CardRow{"parport2 @D010", 0xD010};

TEST(SystemPortBusTest, ARefusalSaysWhyAndWhatToDo)
{
    const struct {
        const char* what;
        std::function<void(const FakeSystemTree&)> setUp;
        PortRow row;
        std::function<std::string(const FakeSystemTree&)> reason;
    } cases[] = {
        {"held by the printer driver",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, Lpt1Base, "lp\n");
             t.addNode(0);
         },
         TableRow(1),
         [](const FakeSystemTree&) {
             return std::string("LPT1 @378: lp holds the port.\n"
                                "What usually holds a port is the kernel's printer driver lp (sudo rmmod lp) or a "
                                "print job; try again once lp has let it go.\n"
                                "velmora-ports tells more.");
         }},
        {"no node", [](const FakeSystemTree& t) { t.addKernelPort(0, Lpt1Base); }, TableRow(1),
         [](const FakeSystemTree& t) {
             return "LPT1 @378: the kernel drives it as parport0, but " + (t.devRoot() / "parport0").string() +
                    " is missing.\nLoad it with sudo modprobe ppdev.\nvelmora-ports tells more.";
         }},
        {"no kernel port and no direct I/O, a card elsewhere",
         [](const FakeSystemTree& t) {
             t.write("proc/self/status", WithoutRawIo);
             t.addKernelPort(0, "53264\t53272\n");
         },
         TableRow(1),
         [](const FakeSystemTree&) {
             return std::string("LPT1 @378: the kernel knows no port at 378, and direct port I/O needs "
                                "CAP_SYS_RAWIO.\nThis PC's ports: parport0 @D010 (in the Hardware /Portadress "
                                "menu).\nvelmora-ports tells more.");
         }},
        {"the driver refuses the claim (a plain file as node)",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, Lpt1Base);
             t.addNode(0);
         },
         TableRow(1),
         [](const FakeSystemTree&) {
             return std::string("LPT1 @378: the kernel's ppdev driver refuses the port (Inappropriate ioctl for "
                                "device).\nvelmora-ports tells more.");
         }},
        {"a card row whose kernel port is gone", [](const FakeSystemTree&) {}, CardRow,
         [](const FakeSystemTree&) {
             return std::string("parport2 @D010: the kernel knows no port at D010, and direct port I/O reaches no "
                                "address above 3FF.\nLet the kernel drive the port again: sudo modprobe parport_pc "
                                "ppdev.\nvelmora-ports tells more.");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        c.setUp(tree);
        SystemPortBus bus({c.row}, Sources(tree));
        EXPECT_EQ(ReasonOf([&] { bus.out(c.row.base, 0x00); }), c.reason(tree));
    }
}

TEST(SystemPortBusTest, ARefusalForLackOfPermissionNamesTheGroupToJoin)
{
    if (!CanDropPrivileges())
        GTEST_SKIP() << "needs root: the node is handed to group lp and the bus runs as nobody";
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base);
    HandToGroup(tree.addNode(0), "lp");
    const std::string reason = RunAsNobody([&] {
        SystemPortBus bus(PortTable(), Sources(tree));
        return ReasonOf([&] { bus.out(0x378, 0x00); });
    });
    EXPECT_EQ(reason, "LPT1 @378: " + (tree.devRoot() / "parport0").string() +
                          " belongs to group lp, and this user may not read and write it.\n"
                          "Join the group with sudo adduser $USER lp and log in again.\nvelmora-ports tells more.");
}

TEST(SystemPortBusTest, ACardRowIsReachedThroughItsKernelPortOnly)
{
    FakeSystemTree tree;
    tree.addKernelPort(2, "53264\t53272\n");
    tree.addNode(2);
    RecordingPorts ports;
    SystemPortBus bus({TableRow(1), CardRow}, Sources(tree), ports.openers());
    for (const std::uint16_t address : {0xD010, 0xD011, 0xD012})
        EXPECT_EQ(FaultOf([&] { bus.out(address, 0x01); }), "no fault") << address;
    EXPECT_EQ(FaultOf([&] { bus.in(0xD013); }), Refused);
    EXPECT_EQ(ports.opened(), std::vector<std::string>{"ppdev " + (tree.devRoot() / "parport2").string()});

    // Once the kernel lets the card go, it is not reached behind the kernel's back.
    std::filesystem::remove_all(tree.kernelPortDir(2));
    SystemPortBus later({TableRow(1), CardRow}, Sources(tree), ports.openers());
    EXPECT_EQ(FaultOf([&] { later.in(0xD010); }), Refused);
    EXPECT_EQ(ports.opened().size(), 1u);
}

TEST(SystemPortBusTest, ThePortOfTheRowBeforeIsGivenBackBeforeAnotherRowsPortOpens)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base);
    tree.addNode(0);
    tree.addKernelPort(2, "53264\t53272\n", "lp\n");
    tree.addNode(2);
    RecordingPorts ports;
    SystemPortBus bus({TableRow(1), TableRow(2), CardRow}, tree.sources([](std::uint16_t) { return 0; }),
                      ports.openers());
    using Kind = RecordingPorts::Entry::Kind;
    const std::string lpt1 = "ppdev " + (tree.devRoot() / "parport0").string();
    bus.out(0x378, 0x00);
    bus.out(0x37A, 0xFF); // the same row: the same port
    bus.out(0x278, 0x00);
    EXPECT_EQ(FaultOf([&] { bus.out(0xD010, 0x00); }), Refused); // held: nothing is opened
    bus.out(0x378, 0x00);
    const std::vector<RecordingPorts::Entry> expected{
        {lpt1, Kind::Opened},        {lpt1, Kind::Out, 0x378, 0x00}, {lpt1, Kind::Out, 0x37A, 0xFF},
        {lpt1, Kind::Released},      {"direct 278", Kind::Opened},   {"direct 278", Kind::Out, 0x278, 0x00},
        {"direct 278", Kind::Released}, {lpt1, Kind::Opened},         {lpt1, Kind::Out, 0x378, 0x00},
    };
    EXPECT_EQ(ports.log(), expected);
}

TEST(SystemPortBusTest, ReleaseGivesThePortBackAtOnceAndTheNextAccessOpensItAgain)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base);
    tree.addNode(0);
    RecordingPorts ports;
    SystemPortBus bus(PortTable(), Sources(tree), ports.openers());
    using Kind = RecordingPorts::Entry::Kind;
    const std::string lpt1 = "ppdev " + (tree.devRoot() / "parport0").string();
    bus.release(); // nothing open: nothing to give back
    bus.out(0x378, 0x00);
    bus.release();
    const std::vector<RecordingPorts::Entry> released{{lpt1, Kind::Opened}, {lpt1, Kind::Out, 0x378, 0x00},
                                                      {lpt1, Kind::Released}};
    EXPECT_EQ(ports.log(), released);
    bus.release();
    EXPECT_EQ(ports.log(), released) << "a port is given back once";
    bus.in(0x37A);
    EXPECT_EQ(ports.opened(), (std::vector<std::string>{lpt1, lpt1}));
}

// The row that the menu has selected, as PortSet names it, for the life of the object;
// LPT1 again after it, as at the start.
class SelectedRow {
public:
    explicit SelectedRow(std::uint16_t base) { SetPortSet(base); }
    ~SelectedRow() { SetPortSet(TableRow(1).base); }
    SelectedRow(const SelectedRow&) = delete;
    SelectedRow& operator=(const SelectedRow&) = delete;
};

// Rows whose registers overlap: LPT1 (378 to 37A) and a card at 37A; two cards at D010
// and D011. Each row's three registers, written and read while it is selected, reach
// its own port and no other; LPT1, whose control register is the card's data register,
// is reached by no way at all: direct I/O there would go behind the card's driver.
TEST(SystemPortBusTest, EveryRegisterAccessOfARowGoesToThatRowsPort)
{
    FakeSystemTree tree;
    const struct {
        int number;
        const char* baseAddr;
    } kernel[] = {{1, "890\t1914\n"}, {2, "53264\t53272\n"}, {3, "53265\t53273\n"}};
    for (const auto& port : kernel) {
        tree.addKernelPort(port.number, port.baseAddr);
        tree.addNode(port.number);
    }
    const PortRows rows = MenuPortRows(tree.directory().ports());
    const auto node = [&](int number) { return "ppdev " + (tree.devRoot() / ("parport" + std::to_string(number))).string(); };
    const struct {
        PortRow row;
        std::string port; // empty: refused
    } cases[] = {
        {TableRow(1), ""},
        {{"parport1 @37A", 0x37A}, node(1)},
        {{"parport2 @D010", 0xD010}, node(2)},
        {{"parport3 @D011", 0xD011}, node(3)},
    };
    RecordingPorts ports;
    SystemPortBus bus(rows, tree.sources([](std::uint16_t) { return 0; }), ports.openers());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.caption);
        ASSERT_NE(FindPortRow(rows, c.row.base), nullptr);
        const SelectedRow selected(c.row.base);
        for (std::uint16_t offset = 0; offset < RegisterCount; ++offset) {
            const std::uint16_t address = c.row.base + offset;
            const std::size_t before = ports.log().size();
            const std::string fault = FaultOf([&] {
                bus.out(address, static_cast<std::uint8_t>(0x40 + offset));
                bus.in(address);
            });
            EXPECT_EQ(fault, c.port.empty() ? Refused : "no fault") << HexAddress(address);
            for (std::size_t index = before; index < ports.log().size(); ++index) {
                const RecordingPorts::Entry& entry = ports.log()[index];
                if (entry.kind == RecordingPorts::Entry::Kind::Out || entry.kind == RecordingPorts::Entry::Kind::In) {
                    EXPECT_EQ(entry.port, c.port) << HexAddress(address);
                }
            }
        }
    }
}

// A card pulled while its port is open: ppdev answers ENODEV from then on. The report
// names the row; the dead port is closed; while the card is away the row is refused as
// velmora-ports would refuse it, and once it is back the same row works again.
TEST(SystemPortBusTest, APortThatGoesAwayIsClosedAndOpensAfreshOnceItIsBack)
{
    FakeSystemTree tree;
    tree.addKernelPort(2, "53264\t53272\n");
    tree.addNode(2);
    RecordingPorts ports;
    ports.failAt = 3;
    SystemPortBus bus({TableRow(1), CardRow}, Sources(tree), ports.openers());
    const SelectedRow selected(CardRow.base);
    bus.out(0xD010, 0x00);
    bus.out(0xD012, 0x04);
    EXPECT_EQ(ReasonOf([&] { bus.in(0xD011); }), "parport2 @D010 is gone: the card was removed or its driver unloaded.\n"
                                                  "Choose the row again once the port is back.");

    const std::string saved = tree.kernelPortDir(2).string() + ".away";
    std::filesystem::rename(tree.kernelPortDir(2), saved);
    EXPECT_EQ(ReasonOf([&] { bus.out(0xD010, 0x00); }),
              "parport2 @D010: the kernel knows no port at D010, and direct port I/O reaches no address above 3FF.\n"
              "Let the kernel drive the port again: sudo modprobe parport_pc ppdev.\nvelmora-ports tells more.");

    std::filesystem::rename(saved, tree.kernelPortDir(2));
    EXPECT_EQ(FaultOf([&] { bus.out(0xD010, 0x01); }), "no fault");
    EXPECT_EQ(bus.in(0xD010), 0x01);
    using Kind = RecordingPorts::Entry::Kind;
    const std::string card = "ppdev " + (tree.devRoot() / "parport2").string();
    const std::vector<RecordingPorts::Entry> expected{
        {card, Kind::Opened},   {card, Kind::Out, 0xD010, 0x00}, {card, Kind::Out, 0xD012, 0x04},
        {card, Kind::Released}, {card, Kind::Opened},            {card, Kind::Out, 0xD010, 0x01},
        {card, Kind::In, 0xD010, 0x01},
    };
    EXPECT_EQ(ports.log(), expected);
}
} // namespace
