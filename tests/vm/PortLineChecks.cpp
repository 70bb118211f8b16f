#include "PortLineChecks.h"

#include "CheckLog.h"
#include "PortIo.h"
#include "PortSet.h"
#include "ShiftChains.h"
#include "StatusRead.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {
// Bit 5 of the control register: set, it turns the data lines of the port around.
constexpr std::uint8_t DataReverse = 0x20;
constexpr std::uint8_t ControlLines = 0x0F;

// QEMU's port reads status 0x58 while INIT is high with STROBE and SELECT IN set
// (SELECT, ACK, ERROR, the BUSY pin high) and 0xD8 once INIT is low (the BUSY pin
// low): upper half 0xB, lower half 0x9.
constexpr std::uint8_t StatusByteOfEmulatedPort = 0xB9;

using Shown = std::optional<std::uint8_t>;

struct StepCase {
    std::int32_t step;
    // Does the step's port action; gives the byte the step shows, if it shows one.
    std::function<Shown()> action;
    std::uint8_t data;         // data register after the step
    std::uint8_t controlLines; // control bits 0..3 after the step
    Shown shown;
};

const std::vector<StepCase>& StepCases()
{
    static const std::vector<StepCase> cases{
        {1, []() -> Shown { ResetLines(); return {}; }, 0x00, 0x0F, {}},
        {2, []() -> Shown { PortOut(PortSet.DataPort, 0xF0); return {}; }, 0xF0, 0x0F, {}},
        {3, []() -> Shown { PortOut(PortSet.DataPort, 0x0F); return {}; }, 0x0F, 0x0F, {}},
        {4, []() -> Shown { return PortIn(PortSet.DataPort); }, 0x0F, 0x0F, 0x0F},
        {5, []() -> Shown { SendHighChain(0x55); return {}; }, 0xA0, 0x0F, {}},
        {6, []() -> Shown { SendHighChain(0xAA); return {}; }, 0x80, 0x0F, {}},
        {7, []() -> Shown { SendLowChain(0x55); return {}; }, 0x0A, 0x0F, {}},
        {8, []() -> Shown { SendLowChain(0xAA); return {}; }, 0x08, 0x0F, {}},
        {10, []() -> Shown { ClearPortBits(PortSet.ControlPort, ControlInitAndUpperBits); return {}; }, 0x08, 0x0B,
         {}},
        {11, []() -> Shown { SetPortBits(PortSet.ControlPort, ControlInit); return ReadStatusByte(); },
         0x08, 0x0B, StatusByteOfEmulatedPort},
        {13, []() -> Shown { ClearPortBits(PortSet.ControlPort, ControlStrobe); return {}; }, 0x08, 0x0A, {}},
        {14, []() -> Shown { SetPortBits(PortSet.ControlPort, ControlStrobe); return {}; }, 0x08, 0x0B, {}},
    };
    return cases;
}

void ExpectDataDriven(const std::string& port, const char* when)
{
    static constexpr std::array<std::uint8_t, 8> patterns{0x00, 0xFF, 0x55, 0xAA, 0x0F, 0xF0, 0x01, 0x80};
    bool allBack = true;
    std::string shown;
    for (const std::uint8_t pattern : patterns) {
        PortOut(PortSet.DataPort, pattern);
        const std::uint8_t back = PortIn(PortSet.DataPort);
        allBack = allBack && back == pattern;
        shown += " " + Hex(pattern) + (back == pattern ? "" : "->" + Hex(back));
    }
    Expect(allBack, port + " " + when + ", every data byte written reads back:" + shown);
}

void CheckStep(const std::string& port, const StepCase& stepCase, const ControlRegisterReader& portControl)
{
    const Shown shown = stepCase.action();
    const std::string step = port + " step " + std::to_string(stepCase.step);
    ExpectByte(step + ", data register", PortIn(PortSet.DataPort), stepCase.data);
    ExpectByte(step + ", control lines on the bus", PortIn(PortSet.ControlPort) & ControlLines,
               stepCase.controlLines);
    const std::uint8_t held = portControl();
    Expect((held & (DataReverse | ControlLines)) == stepCase.controlLines,
           step + ", control register of the port " + Hex(held) + ": lines " + Hex(stepCase.controlLines) +
               ", bit 5 clear");
    if (stepCase.shown)
        Expect(shown == stepCase.shown, step + ", byte shown: " + (shown ? Hex(*shown) : "none") + ", expected " +
                                            Hex(*stepCase.shown));
}
} // namespace

void CheckPortLines(int row, const ControlRegisterReader& portControl)
{
    SelectPortRow(row);
    const std::string port = PortTable[static_cast<std::size_t>(row - 1)].caption;
    ResetLines();
    ExpectDataDriven(port, "after ResetLines");
    for (const StepCase& stepCase : StepCases())
        CheckStep(port, stepCase, portControl);
    ExpectDataDriven(port, "after the pass");
}
