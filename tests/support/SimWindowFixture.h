#pragma once

#include "ProgrammerWindow.h"
#include "SimulatedProgrammer.h"
#include "TimerCount.h"
#include "WindowFixture.h"

// The main window on a simulated port with the programmer device on LPT1 and the
// device's window, on the real substitute count and the monotonic clock, and a
// step text file for the whole pass.
class SimWindowFixture : public WindowFixture {
protected:
    SimWindowFixture() { writeStepFile(FullPassStepFile()); }
    ~SimWindowFixture() override;

    // Clicks Next and lets the device's window catch up, as the event loop would.
    void nextStep();
    // Shows both windows and walks the whole pass, to step 14.
    void wholePass();

    SimulatedProgrammer programmer{bus, 0x378, MonotonicNow};
    ProgrammerWindow device{programmer};
};
