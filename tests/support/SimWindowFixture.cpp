// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SimWindowFixture.h"

#include <QCoreApplication>

// Walks the main window through its steps by clicking Next, and processes the waiting events after
// each click, before afterStep is called. A whole pass shows step 1 without a click and then
// clicks thirteen times, for steps 2 to 14.
void SimWindowFixture::nextStep()
{
    clickNext();
    QCoreApplication::processEvents();
}

void SimWindowFixture::wholePass(const std::function<void(int step)>& afterStep)
{
    const auto shown = [&afterStep](int step) {
        if (afterStep)
            afterStep(step);
    };
    show(PortTable(), [this](TMain& main) { device.followSteps(main); });
    device.show();
    shown(1);
    for (int step = 2; step <= 14; ++step) {
        nextStep();
        shown(step);
    }
}
