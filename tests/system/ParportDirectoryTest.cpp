// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ParportDirectory.h"
#include "system/ShortFile.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The directory reads of this test program pass through here, so that a read of the
// kernel's list can fail part-way, as a read of /proc can: armed with N, the N+1-th
// read from then on fails with EIO, once.
namespace {
int readsBeforeFailure = -1;
} // namespace

extern "C" dirent* readdir(DIR* folder)
{
    using Readdir = dirent* (*)(DIR*);
    static const auto next = reinterpret_cast<Readdir>(::dlsym(RTLD_NEXT, "readdir"));
    if (readsBeforeFailure == 0) {
        readsBeforeFailure = -1;
        errno = EIO;
        return nullptr;
    }
    if (readsBeforeFailure > 0)
        --readsBeforeFailure;
    return next(folder);
}

namespace {
struct ListedPort {
    int number;
    std::string baseAddr;
};

std::optional<int> NumberAt(const ParportDirectory& directory, std::uint64_t base)
{
    const auto port = directory.portAt(base);
    return port ? std::optional<int>(port->number) : std::nullopt;
}

TEST(ParportDirectoryTest, FindsThePortWhoseFirstBaseNumberIsTheAddress)
{
    const struct {
        const char* what;
        std::vector<ListedPort> listed;
        std::uint64_t base;
        std::optional<int> expected;
    } cases[] = {
        {"a single port", {{0, "888\t1912\n"}}, 0x378, 0},
        {"632 is not 6320", {{0, "6320\t7344\n"}}, 0x278, std::nullopt},
        {"6320 is not 632", {{0, "632\t1656\n"}}, 6320, std::nullopt},
        {"the high base is not the base", {{0, "700\t632\n"}}, 0x278, std::nullopt},
        {"the high base is not the base (other row)", {{0, "700\t632\n"}}, 0x2BC, 0},
        {"several ports, the second matches", {{0, "53264\t53272\n"}, {1, "632\t1656\n"}, {2, "888\t1912\n"}}, 0x278, 1},
        {"a number of several digits after parport", {{12, "956\t1980\n"}}, 0x3BC, 12},
        {"a first number with trailing letters", {{0, "888x\t1912\n"}}, 0x378, std::nullopt},
        {"a hexadecimal text", {{0, "0x378\t0x778\n"}}, 0x378, std::nullopt},
        {"an empty base-addr", {{0, ""}}, 0, std::nullopt},
        {"a negative number", {{0, "-888\t0\n"}}, 0x378, std::nullopt},
        {"no line end", {{0, "888"}}, 0x378, 0},
        {"the lowest N of two ports at one base", {{3, "888\t1912\n"}, {1, "888\t1912\n"}}, 0x378, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        for (const ListedPort& port : c.listed)
            tree.addKernelPort(port.number, port.baseAddr);
        const ParportDirectory directory(tree.procRoot(), tree.devRoot());
        EXPECT_EQ(NumberAt(directory, c.base), c.expected);
    }
}

TEST(ParportDirectoryTest, ListsOnlyParportFoldersWithTheirNodesInOrder)
{
    FakeSystemTree tree;
    tree.addKernelPort(10, "888\t1912\n");
    tree.addKernelPort(2, "53264\t53272\n");
    tree.write("proc/sys/dev/parport/default/timeslice", "200\n");
    tree.write("proc/sys/dev/parport/parportX/base-addr", "632\t1656\n");
    tree.write("proc/sys/dev/parport/parport/base-addr", "632\t1656\n");
    const ParportDirectory directory(tree.procRoot(), tree.devRoot());
    const auto ports = directory.ports();
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].number, 2);
    EXPECT_EQ(ports[0].base, 53264u);
    EXPECT_EQ(ports[0].node, tree.devRoot() / "parport2");
    EXPECT_EQ(ports[1].number, 10);
    EXPECT_EQ(ports[1].base, 888u);
    EXPECT_EQ(ports[1].node, tree.devRoot() / "parport10");
    EXPECT_TRUE(directory.driverLoaded());
}

TEST(ParportDirectoryTest, WithoutTheParportDriverListsNothing)
{
    FakeSystemTree tree;
    const ParportDirectory directory(tree.procRoot(), tree.devRoot());
    EXPECT_FALSE(directory.driverLoaded());
    EXPECT_TRUE(directory.ports().empty());
    EXPECT_FALSE(directory.portAt(0x378));
}

TEST(ParportDirectoryTest, ReadsTheHolderAnewFromDevicesActive)
{
    using State = PortHolder::State;
    const struct {
        std::optional<std::string> active;
        State state;
        std::string name;
    } cases[] = {
        {"none\n", State::Free, ""},
        {"lp0\n", State::Held, "lp0"},
        {"ppdev0\n", State::Held, "ppdev0"},
        {"my device\n", State::Held, "my device"},
        {"\n", State::Unknown, ""},
        {std::nullopt, State::Unknown, ""},
    };
    FakeSystemTree tree;
    tree.addKernelPort(0, "888\t1912\n");
    const ParportDirectory directory(tree.procRoot(), tree.devRoot());
    const KernelPort port = *directory.portAt(0x378);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.active.value_or("(no file)"));
        std::filesystem::remove(tree.kernelPortDir(0) / "devices/active");
        if (c.active)
            tree.setActive(0, *c.active);
        const PortHolder holder = directory.holder(port);
        EXPECT_EQ(holder.state, c.state);
        EXPECT_EQ(holder.name, c.name);
    }
}

namespace fs = std::filesystem;

// What a damaged tree may hold in place of one of the kernel's small files.
void MakeFifo(const fs::path& file)
{
    fs::remove(file);
    if (::mkfifo(file.c_str(), 0644) != 0)
        throw std::runtime_error("cannot make a FIFO");
}

void LinkToZero(const fs::path& file)
{
    fs::remove(file);
    fs::create_symlink("/dev/zero", file);
}

std::function<void(const fs::path&)> Holding(const std::string& text)
{
    return [text](const fs::path& file) {
        std::ofstream stream(file, std::ios::binary | std::ios::trunc);
        if (!(stream << text).flush())
            throw std::runtime_error("cannot write " + file.string());
    };
}

// A file of 1 MiB that begins as the real one would.
std::function<void(const fs::path&)> Huge(std::string start)
{
    start.resize(1 << 20, 'x');
    return Holding(start);
}

void MakeFolder(const fs::path& file)
{
    fs::remove(file);
    fs::create_directory(file);
}

// Each read of a damaged file ends at once and takes what it cannot trust for unread:
// no wait on a FIFO, no endless read of /dev/zero, nothing past ShortFileLimit.
TEST(ParportDirectoryTest, ADamagedFileIsReadAsUnreadableWithoutWaitingOrGrowing)
{
    using State = PortHolder::State;
    const struct {
        const char* what;
        const char* file; // below parport0
        std::function<void(const fs::path&)> damage;
        std::optional<std::uint64_t> base;
        State holder;
    } cases[] = {
        {"base-addr a FIFO", "base-addr", MakeFifo, std::nullopt, State::Free},
        {"base-addr a link to /dev/zero", "base-addr", LinkToZero, std::nullopt, State::Free},
        {"base-addr of 1 MiB", "base-addr", Huge("888\t1912\n"), std::nullopt, State::Free},
        {"base-addr a folder", "base-addr", MakeFolder, std::nullopt, State::Free},
        {"devices/active a FIFO", "devices/active", MakeFifo, 0x378, State::Unknown},
        {"devices/active a link to /dev/zero", "devices/active", LinkToZero, 0x378, State::Unknown},
        {"devices/active a holder's name of 1 MiB", "devices/active", Huge("lp0"), 0x378, State::Unknown},
        {"devices/active of the longest length read", "devices/active",
         Holding(std::string(ShortFileLimit - 1, 'a') + '\n'), 0x378, State::Held},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        tree.addKernelPort(0, "888\t1912\n");
        c.damage(tree.kernelPortDir(0) / c.file);
        const KernelPorts ports = tree.directory().ports();
        ASSERT_EQ(ports.size(), 1u);
        EXPECT_EQ(ports[0].base, c.base);
        EXPECT_EQ(tree.directory().holder(ports[0]).state, c.holder);
    }
}

TEST(ParportDirectoryTest, AParportEntryThatIsNoFolderIsAPortWithoutABase)
{
    FakeSystemTree tree;
    tree.write("proc/sys/dev/parport/parport3", "888\t1912\n");
    const KernelPorts ports = tree.directory().ports();
    ASSERT_EQ(ports.size(), 1u);
    EXPECT_EQ(ports[0].number, 3);
    EXPECT_EQ(ports[0].base, std::nullopt);
    EXPECT_EQ(ports.failure(), "");
}

// A read of the list that fails part-way keeps the ports read until then and says why;
// one that fails at once (a folder that may not be read) lists none and says why.
TEST(ParportDirectoryTest, AListThatCannotBeReadToItsEndKeepsWhatWasReadAndSaysWhy)
{
    FakeSystemTree tree;
    for (int number = 0; number < 4; ++number)
        tree.addKernelPort(number, std::to_string(0xD010 + 8 * number) + "\t0\n");
    readsBeforeFailure = 3; // ".", ".." and one more entry, in the folder's order
    const KernelPorts partly = tree.directory().ports();
    readsBeforeFailure = -1;
    EXPECT_EQ(partly.failure(), std::strerror(EIO));
    EXPECT_LT(partly.size(), 4u);
    EXPECT_EQ(tree.directory().ports().size(), 4u) << "read whole once the folder reads again";
}

TEST(ParportDirectoryTest, AListThatMayNotBeReadIsReportedAsSuch)
{
    if (!CanDropPrivileges())
        GTEST_SKIP() << "needs root: the folder is closed to nobody, who reads it";
    FakeSystemTree tree;
    tree.addKernelPort(0, "888\t1912\n");
    fs::permissions(tree.procRoot() / "sys/dev/parport", fs::perms(0711));
    const std::string found = RunAsNobody([&] {
        const KernelPorts ports = tree.directory().ports();
        return std::to_string(ports.size()) + " ports; " + ports.failure();
    });
    EXPECT_EQ(found, std::string("0 ports; ") + std::strerror(EACCES));
}
} // namespace
