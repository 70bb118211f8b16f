// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// The ports of PCIe and ExpressCard cards in the port menu, on a stand-in of the
// kernel's list of ports, with ports that record what the system bus opens.
#include "hardware/InstalledBus.h"
#include "system/CardPorts.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"
#include "tests/support/FakeSystemTree.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/WindowFixture.h"
#include "ui/Panel.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

namespace {
using Kind = RecordingPorts::Entry::Kind;

constexpr const char* WithoutRawIo = "Name:\tvelmora\nCapEff:\t0000000000000000\n";

class CardPortsTest : public WindowFixture {
protected:
    CardPortsTest()
    {
        ports.directIoGranted = false;
        tree.write("proc/self/status", WithoutRawIo);
        writeStepFile(FullPassStepFile());
    }

    void addPort(int number, const char* baseAddr, const char* active = "none\n")
    {
        tree.addKernelPort(number, baseAddr, active);
        tree.addNode(number);
    }

    // The program's start on the tree: the menu rows from the kernel's list and the
    // system bus on them, ioperm refused.
    TMain& start()
    {
        const PortRows rows = MenuPortRows(tree.directory().ports());
        system.emplace(rows, tree.sources([](std::uint16_t) { return EPERM; }), ports.openers());
        return show(rows);
    }

    QAction* item(const char* name) const { return window->HardwarePort1->findChild<QAction*>(QString::fromLatin1(name)); }

    QStringList captions() const
    {
        QStringList shown;
        for (const QAction* action : window->HardwarePort1->actions())
            shown << action->text();
        return shown;
    }

    QStringList checkedItems() const
    {
        QStringList checked;
        for (const QAction* action : window->HardwarePort1->actions()) {
            if (action->isChecked())
                checked << action->text();
        }
        return checked;
    }

    // Walks the pass to step 14, each step showing its own title.
    void walkWithTexts()
    {
        for (int step = 2; step <= 14; ++step) {
            clickNext();
            ASSERT_EQ(window->Panel1->caption(), QString::number(step));
            ASSERT_EQ(window->Panel2->caption(), QStringLiteral("Title %1").arg(step));
        }
    }

    FakeSystemTree tree;
    RecordingPorts ports;
    std::optional<InstalledBus<SystemPortBus>> system;
};

TEST_F(CardPortsTest, CardRowsFollowTheTableAndAPassOnOneUsesItsNodeAlone)
{
    addPort(0, "888\t1912\n");
    addPort(1, "632\t1656\n");
    addPort(2, "53264\t53272\n");
    addPort(3, "59392\t59400\n", "lp\n");
    start();
    EXPECT_EQ(captions(), (QStringList{"LPT1 @378", "LPT2 @278", "LPT3 @3BC", "LPT4 @2BC", "parport2 @D010",
                                       "parport3 @E800"}));
    EXPECT_TRUE(boxes.empty());

    const std::size_t before = ports.log().size();
    item("parport2")->trigger();
    EXPECT_EQ(checkedItems(), QStringList{"parport2 @D010"});
    EXPECT_EQ(window->Panel2->caption(), "Title 1");
    walkWithTexts();
    EXPECT_TRUE(boxes.empty());
    const std::string lpt1 = "ppdev " + (tree.devRoot() / "parport0").string();
    const std::string card = "ppdev " + (tree.devRoot() / "parport2").string();
    const std::vector<RecordingPorts::Entry> pass(ports.log().begin() + static_cast<std::ptrdiff_t>(before),
                                                  ports.log().end());
    ASSERT_GE(pass.size(), 3u);
    EXPECT_EQ(pass[0], (RecordingPorts::Entry{lpt1, Kind::Released}));
    EXPECT_EQ(pass[1], (RecordingPorts::Entry{card, Kind::Opened}));
    for (auto entry = pass.begin() + 2; entry != pass.end(); ++entry) {
        SCOPED_TRACE(::testing::PrintToString(*entry));
        EXPECT_EQ(entry->port, card);
        EXPECT_TRUE(entry->kind == Kind::Out || entry->kind == Kind::In);
        EXPECT_TRUE(entry->address >= 0xD010 && entry->address <= 0xD012);
    }
    // The pass as the step table leaves it: data 0x08, STROBE set again at step 14.
    EXPECT_EQ(pass.back(), (RecordingPorts::Entry{card, Kind::Out, 0xD012, 0x0B}));

    // The card held by the printer driver: refused with the reason, the other card given back.
    item("parport3")->trigger();
    EXPECT_EQ(checkedItems(), QStringList{"parport3 @E800"});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Privilegierte Anweisung.");
    EXPECT_EQ(boxes[0].details, "parport3 @E800: lp holds the port.\n"
                                "What usually holds a port is the kernel's printer driver lp (sudo rmmod lp) or a "
                                "print job; try again once lp has let it go.\n"
                                "velmora-ports tells more.");
    EXPECT_EQ(ports.log().back(), (RecordingPorts::Entry{card, Kind::Released}));
}

TEST_F(CardPortsTest, OnAMachineWhoseOnlyPortIsACardTheStartSaysSoAndShowsStepOne)
{
    addPort(0, "53264\t53272\n");
    start();
    EXPECT_EQ(captions().last(), "parport0 @D010");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (ShownBox{"Velmora", "Privilegierte Anweisung.",
                                  "LPT1 @378: the kernel knows no port at 378, and direct port I/O needs "
                                  "CAP_SYS_RAWIO.\nThis PC's ports: parport0 @D010 (in the Hardware /Portadress "
                                  "menu).\nvelmora-ports tells more."}));
    EXPECT_EQ(window->Panel1->caption(), "1");
    EXPECT_EQ(window->Panel2->caption(), "Title 1");
    EXPECT_EQ(description(), QStringList{"What step 1 shows"});

    item("parport0")->trigger();
    walkWithTexts();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ports.opened(), std::vector<std::string>{"ppdev " + (tree.devRoot() / "parport0").string()});
}

TEST_F(CardPortsTest, AMachineWithItsPortsAtTableAddressesKeepsTheMenuAsItIs)
{
    addPort(0, "888\t1912\n");
    addPort(1, "632\t1656\n");
    start();
    EXPECT_EQ(captions(), (QStringList{"LPT1 @378", "LPT2 @278", "LPT3 @3BC", "LPT4 @2BC"}));
}

// The card pulled during a pass (the stand-in fails from its third access on, the
// first of the pass after the two of ResetLines): the box names the row and what
// happened; the dead port is closed, and choosing the row again opens it afresh: the
// whole pass runs on it.
TEST_F(CardPortsTest, ACardPulledMidRunIsNamedAndItsRowWorksAgainWhenChosenAgain)
{
    addPort(0, "53264\t53272\n");
    start();
    boxes.clear();
    ports.failAt = 3;
    item("parport0")->trigger();
    for (int step = 2; step <= 14 && boxes.empty(); ++step)
        clickNext();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], (ShownBox{"Velmora", "Privilegierte Anweisung.",
                                  "parport0 @D010 is gone: the card was removed or its driver unloaded.\n"
                                  "Choose the row again once the port is back."}));
    const std::string card = "ppdev " + (tree.devRoot() / "parport0").string();
    EXPECT_EQ(ports.log().back(), (RecordingPorts::Entry{card, Kind::Released}));

    boxes.clear();
    item("parport0")->trigger();
    walkWithTexts();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ports.opened(), (std::vector<std::string>{card, card}));
}
} // namespace
