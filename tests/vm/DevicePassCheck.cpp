// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/DevicePassCheck.h"

#include "hardware/InstalledBus.h"
#include "hardware/PortSet.h"
#include "system/CardPorts.h"
#include "system/DirectIoPort.h"
#include "system/ParportDirectory.h"
#include "system/SystemPortBus.h"
#include "tests/support/HexByte.h"
#include "tests/vm/CheckLog.h"
#include "tests/vm/PortLineChecks.h"
#include "tests/vm/WaitLimit.h"

#include <algorithm>
#include <cstdio>

namespace {
// Looks up a menu row by caption, runs the checked pass on it and, after each step, prints what
// the guest saw before sending the step's mark to the bench. The print and the mark share the step
// number, which ties the two logs together.
void PrintView(const std::string& caption, const StepView& view)
{
    // A step that shows no byte prints "--", keeping the number of fields the same.
    std::printf("VIEW %s step=%d data=%s control=%s port=%s shown=%s\n", caption.c_str(), view.step,
                HexByte(view.data).c_str(), HexByte(view.controlLines).c_str(), HexByte(view.portControl).c_str(),
                view.shown ? HexByte(*view.shown).c_str() : "--");
    std::fflush(stdout);
}
} // namespace

void CheckPassOnDevice(const std::string& caption, std::uint8_t presented, BenchPort& bench)
{
    const PortRows menu = MenuPortRows(ParportDirectory().ports());
    const auto row = std::find_if(menu.begin(), menu.end(), [&caption](const PortRow& r) { return r.caption == caption; });
    // A missing row is reported as a failed check and ends the pass before any port is opened.
    if (row == menu.end()) {
        Expect(false, "the port menu has a row " + caption);
        return;
    }
    // The control register as the port holds it, read behind the kernel's driver.
    DirectIoPort behindDriver(row->base);
    // Built from the same menu the row was found in, so a row outside the fixed table is known to
    // the bus too.
    InstalledBus<SystemPortBus> bus(menu);
    WithWaitLimit(caption + " through ppdev", [&] {
        CheckPortLines(
            *row, [&behindDriver] { return behindDriver.in(PortSet.ControlPort); }, presented,
            [&](const StepView& view) {
                PrintView(caption, view);
                bench.markStepEnd(view.step);
            });
    });
}
