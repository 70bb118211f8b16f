// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/DeferredStopSignals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {
// Raises a stop signal inside the scope of a DeferredStopSignals and checks on the child process's
// exit and error output that the signal is only noted until the scope ends, and that the former
// action then takes effect. Each case runs in a child because it ends by a signal.
TEST(DeferredStopSignalsDeathTest, AStopSignalWaitsUntilTheHoldEndsAndThenEndsTheProgram)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The pattern spans the whole error output, so a signal noted too early, or a program that
        // outlives the hold, adds or changes a line and fails.
        EXPECT_EXIT(
            {
                {
                    const DeferredStopSignals held;
                    if (held.signalled())
                        std::cerr << "signalled before the signal" << std::endl;
                    std::raise(signal);
                    if (held.signalled())
                        std::cerr << "went on while held" << std::endl;
                }
                std::cerr << "went on after the hold" << std::endl;
                std::exit(0);
            },
            testing::KilledBySignal(signal), "^went on while held\n$");
    }
}

// The hold ends before the signal is raised. SIGTERM must then kill at once, and exit status 0
// would show that its action was not put back.
TEST(DeferredStopSignalsDeathTest, WithoutASignalTheProgramGoesOnWithTheActionsItHadBefore)
{
    EXPECT_EXIT(
        {
            { const DeferredStopSignals held; }
            std::cerr << "went on" << std::endl;
            std::raise(SIGTERM);
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "^went on\n$");
}
} // namespace
