// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/PortRoute.h"
#include "tests/support/FakeSystemTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {
using Way = PortRoute::Way;
using Refusal = PortRoute::Refusal;

TEST(PortRouteTest, ChoosesTheWayForEachBaseFromTheKernelsList)
{
    const struct {
        const char* what;
        std::function<void(const FakeSystemTree&)> setUp;
        std::uint16_t base;
        Way way;
        Refusal refusal;
        int portNumber; // -1: the kernel lists no port at the base
        std::string holder;
    } cases[] = {
        {"the kernel lists no port", [](const FakeSystemTree&) {}, 0x378, Way::DirectIo, Refusal::None, -1, ""},
        {"a free port with its node",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, "888\t1912\n");
             t.addNode(0);
         },
         0x378, Way::Ppdev, Refusal::None, 0, ""},
        {"a port at 6320 leaves 632 to direct I/O",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, "6320\t7344\n");
             t.addNode(0);
         },
         0x278, Way::DirectIo, Refusal::None, -1, ""},
        {"the port of the row, not the first port",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, "53264\t53272\n");
             t.addNode(0);
             t.addKernelPort(1, "956\t1980\n");
             t.addNode(1);
         },
         0x3BC, Way::Ppdev, Refusal::None, 1, ""},
        {"a kernel port without its node is not gone round",
         [](const FakeSystemTree& t) { t.addKernelPort(0, "888\t1912\n"); }, 0x378, Way::Refused,
         Refusal::NoDeviceNode, 0, ""},
        {"another holder",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, "700\t1724\n", "lp0\n");
             t.addNode(0);
         },
         0x2BC, Way::Refused, Refusal::HeldByOther, 0, "lp0"},
        {"a holder that cannot be read",
         [](const FakeSystemTree& t) {
             t.addKernelPort(0, "888\t1912\n");
             std::filesystem::remove(t.kernelPortDir(0) / "devices/active");
             t.addNode(0);
         },
         0x378, Way::Refused, Refusal::HolderUnknown, 0, ""},
        {"a held port without node is refused for its node first",
         [](const FakeSystemTree& t) { t.addKernelPort(0, "888\t1912\n", "lp0\n"); }, 0x378, Way::Refused,
         Refusal::NoDeviceNode, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeSystemTree tree;
        c.setUp(tree);
        const ParportDirectory directory = tree.directory();
        const PortRoute route = RouteFor(directory, directory.ports(), c.base);
        EXPECT_EQ(route.way, c.way);
        EXPECT_EQ(route.refusal, c.refusal);
        EXPECT_EQ(route.holder, c.holder);
        ASSERT_EQ(route.port.has_value(), c.portNumber >= 0);
        if (route.port) {
            EXPECT_EQ(route.port->number, c.portNumber);
            EXPECT_EQ(route.port->node, tree.devRoot() / ("parport" + std::to_string(c.portNumber)));
        }
    }
}
} // namespace
