// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/ParportDirectory.h"
#include "tests/support/FakeSystemTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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
} // namespace
