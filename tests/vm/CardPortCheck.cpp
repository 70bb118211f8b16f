// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/CardPortCheck.h"

#include "hardware/InstalledBus.h"
#include "hardware/PortSet.h"
#include "system/CardPorts.h"
#include "system/DirectIoPort.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"
#include "tests/vm/CheckLog.h"
#include "tests/vm/PortLineChecks.h"
#include "tests/vm/WaitLimit.h"

#include <string>

namespace {
std::string Captions(const PortRows& rows)
{
    std::string captions;
    for (const PortRow& row : rows)
        captions += (captions.empty() ? "" : ", ") + row.caption + " (" + HexAddress(row.base) + ")";
    return captions;
}

void ExpectMenuWithCard(const PortRows& menu)
{
    PortRows expected = PortTable();
    expected.push_back(CardRow);
    Expect(menu == expected,
           "the port menu: " + Captions(menu) + (menu == expected ? "" : "; expected " + Captions(expected)));
}

// Checks who the kernel says holds the card's port, as its devices/active shows it.
void ExpectCardHolder(PortHolder::State wanted, const std::string& when)
{
    const ParportDirectory directory;
    const auto port = directory.portAt(CardRow.base);
    if (!port) {
        Expect(false, when + ": the kernel lists no port at " + HexAddress(CardRow.base));
        return;
    }
    const PortHolder holder = directory.holder(*port);
    const std::string shown = holder.state == PortHolder::State::Held   ? holder.name
                              : holder.state == PortHolder::State::Free ? "none"
                                                                        : "nothing readable";
    Expect(holder.state == wanted, when + " (" + directory.activeFile(*port).string() + " says " + shown + ")");
}

// Chooses LPT1 in the menu and makes the access that comes first after a choice: the
// ResetLines of a restart.
void ChooseLpt1()
{
    SetPortSet(TableRow(1).base);
    ResetLines();
}
} // namespace

void CheckCardPort()
{
    const PortRows menu = MenuPortRows(ParportDirectory().ports());
    ExpectMenuWithCard(menu);
    const PortRow* card = FindPortRow(menu, CardRow.base);
    if (!card)
        return;
    // The control register as the card holds it, read behind the kernel's driver: the
    // ppdev bus shows only the driver's copy of bits 0 to 3.
    DirectIoPort behindDriver(card->base);
    InstalledBus<SystemPortBus> bus(menu);
    WithWaitLimit(card->caption + " through ppdev", [&] {
        CheckPortLines(*card, [&behindDriver] { return behindDriver.in(PortSet.ControlPort); },
                       StatusByteOfEmulatedPort);
    });
    ExpectCardHolder(PortHolder::State::Held, "while " + card->caption + " is chosen, its port is claimed");
    const std::string choice = "LPT1 @378 chosen after " + card->caption;
    WithWaitLimit(choice, [&choice] { ExpectNoFault(choice + ", then ResetLines", ChooseLpt1); });
    ExpectCardHolder(PortHolder::State::Free, "once LPT1 @378 is chosen, the card's port is free again");
}
