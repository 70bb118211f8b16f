#include "hardware/Fault.h"
#include "hardware/SystemPortBus.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/OpenWatch.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {
// Checks which port a bus opens for an address, what it throws when the system refuses, and when
// it gives a port back. Each test builds a fake proc, dev and sys tree, puts a bus on it and turns
// the port fault of an access into text that can be compared. Real openers run against that tree
// with ioperm refused, while the tests in which accesses succeed hand the bus recording openers
// instead. Two tests run the bus as nobody and are skipped where privileges cannot be dropped.
constexpr const char* Refused = "Privilegierte Anweisung";
// The base addresses are decimal, as the kernel writes them: 888 is 378 in hexadecimal and 1912 is
// 778.
constexpr const char* Lpt1Base = "888\t1912\n";

// The message of the port fault that the access throws, or "no fault".
std::string FaultOf(const std::function<void()>& access)
{
    try {
        access();
    } catch (const PortAccessFault& fault) {
        return fault.what();
    }
    return "no fault";
}

// A write to LPT1's data register and a read of its control register on a fresh bus.
std::string Lpt1Faults(const FakeSystemTree& tree)
{
    SystemPortBus bus(tree.procRoot(), tree.devRoot());
    return FaultOf([&] { bus.out(0x378, 0x00); }) + " / " + FaultOf([&] { bus.in(0x37A); });
}

std::ptrdiff_t OpenDescriptors()
{
    // The iterator holds a descriptor of its own while it counts, so the number includes it. Only
    // the difference between two calls means something.
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return std::distance(begin(fds), end(fds));
}

// Must keep the same separator as Lpt1Faults, since the two strings are compared whole.
const std::string BothRefused = std::string(Refused) + " / " + Refused;

struct RefusalCase {
    const char* what;
    std::function<void(const FakeSystemTree&)> setUp;
};

// All cases expect the same message, because what() does not tell the causes apart. The differing
// reasons are compared in ARefusalSaysWhyAndWhatToDo.
TEST(SystemPortBus, RefusesEveryPortTheSystemWillNotGive)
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
             // The port stays listed with its base and gets a node; only the entry that names its
             // holder is gone.
             std::filesystem::remove(t.kernelPortDir(0) / "devices/active");
             t.addNode(0);
         }},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        c.setUp(tree);
        // Counted after the set-up, so that files the tree itself opens cannot be taken for a node
        // the bus left open.
        const auto openBefore = OpenDescriptors();
        EXPECT_EQ(Lpt1Faults(tree), BothRefused);
        // The bus is destroyed inside Lpt1Faults, so a descriptor still open here has outlived it.
        EXPECT_EQ(OpenDescriptors(), openBefore); // a refused node is closed again
    }
}

// The last case lists a port at 6320, which is 18B0 in hexadecimal. Parport0 then exists but does
// not stand for 378, so its node must be left alone.
TEST(SystemPortBus, RefusesWhatOnlyPrivilegeWouldPass)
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
        // The node has to exist before the set-up runs, because the first case changes the group
        // of that very file.
        const auto node = tree.addNode(0);
        c.setUp(tree);
        OpenWatch watch(node);
        // The bus is built and used inside the call, so every open it tries is made as nobody;
        // only the text comes back to be compared.
        EXPECT_EQ(RunAsNobody([&] { return Lpt1Faults(tree); }), BothRefused);
        EXPECT_FALSE(watch.opened()); // the refusal came before any open succeeded
    }
}

TEST(SystemPortBus, RefusesANodeWithNoDeviceBehindIt)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base);
    // ppdev's major with a minor past every port: the kernel answers ENXIO.
    const auto node = tree.devRoot() / "parport0";
    // Making a device node takes a privilege that a normal user or a container may lack, so a
    // failure here skips the test.
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(99, 200)) != 0)
        GTEST_SKIP() << "cannot make a device node here";
    EXPECT_EQ(Lpt1Faults(tree), BothRefused);
}

TEST(SystemPortBus, RefusesAPortHeldByAnotherAtOnceWithoutOpeningIt)
{
    FakeSystemTree tree;
    tree.addKernelPort(0, Lpt1Base, "lp0\n");
    OpenWatch node(tree.addNode(0));
    SystemPortBus bus(tree.procRoot(), tree.devRoot());
    EXPECT_EQ(FaultOf([&] { bus.out(0x37A, 0xFF); }), Refused);
    EXPECT_FALSE(node.opened());

    // A refused open is not kept: once the holder has let go, the next access opens the node.
    tree.setActive(0, "none\n");
    EXPECT_EQ(FaultOf([&] { bus.in(0x379); }), Refused); // a plain file answers no driver request
    EXPECT_TRUE(node.opened());
}

TEST(SystemPortBus, AnAccessOpensThePortOfTheRowThatHoldsTheAddress)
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
    SystemPortBus bus(tree.procRoot(), tree.devRoot());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(FaultOf([&] { bus.in(c.address); }), Refused);
        EXPECT_EQ(FaultOf([&] { bus.out(c.address, 0); }), Refused);
        EXPECT_EQ(lpt2.opened(), c.opensLpt2);
    }
}
} // namespace
