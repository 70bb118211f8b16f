// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SimWindowFixture.h"

#include <QCoreApplication>

// Drives the windows through a pass: wholePass() shows both, then calls nextStep() thirteen times,
// which handles pending events before each reading of the bus's access count, giving fourteen
// counts in all.
void SimWindowFixture::nextStep()
{
    clickNext();
    QCoreApplication::processEvents();
}

std::vector<std::size_t> SimWindowFixture::wholePass()
{
    show(PortTable(), [this](TMain& main) { device.followSteps(main); });
    device.show();
    std::vector<std::size_t> accessesAfterStep{bus.accesses().size()};
    for (int step = 2; step <= 14; ++step) {
        nextStep();
        accessesAfterStep.push_back(bus.accesses().size());
    }
    return accessesAfterStep;
}
