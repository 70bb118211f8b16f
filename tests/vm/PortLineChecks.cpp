// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/vm/PortLineChecks.h"

#include "hardware/PortIo.h"
#include "hardware/PortSet.h"
#include "hardware/PortTable.h"
#include "sequence/StepPortWork.h"
#include "tests/support/HexByte.h"
#include "tests/vm/CheckLog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {
// Bit 5 of the control register: set, it turns the data lines of the port around.
constexpr std::uint8_t DataReverse = 0x20;
// Bits 0 to 3, the ones compared after each step; the other bits a read returns are masked away.
constexpr std::uint8_t ControlLines = 0x0F;

using Shown = std::optional<std::uint8_t>;

// Each step's port work is the program's own; these are the lines it must leave.
struct StepCase {
    std::int32_t step;
    std::uint8_t data;         // data register after the step
    std::uint8_t controlLines; // control bits 0..3 after the step
    // Left empty, the byte shown is not checked at all, not even for being absent.
    Shown shown;
    bool showsStatusByte = false; // shows the byte read through the status lines
};

// The order is part of the test: steps run one after another on the same port, each starting from
// the lines the last one left. Step 10 takes the lines from 0F to 0B, step 13 to 0A, and step 14
// back to 0B.
const std::vector<StepCase>& StepCases()
{
    static const std::vector<StepCase> cases{
        {1, 0x00, 0x0F, {}},  {2, 0xF0, 0x0F, {}},  {3, 0x0F, 0x0F, {}},  {4, 0x0F, 0x0F, 0x0F},
        {5, 0xA0, 0x0F, {}},  {6, 0x80, 0x0F, {}},  {7, 0x0A, 0x0F, {}},  {8, 0x08, 0x0F, {}},
        {9, 0x08, 0x0F, {}},  {10, 0x08, 0x0B, {}}, {11, 0x08, 0x0B, {}, true},
        {12, 0x08, 0x0B, {}}, {13, 0x08, 0x0A, {}}, {14, 0x08, 0x0B, {}},
    };
    return cases;
}

// Writes and reads back all eight patterns even after a mismatch, so that one report line shows
// which bits fail: a 55 that returns as 00 appears as "55->00". The data register is left at 80,
// the last pattern.
void ExpectDataDriven(const std::string& port, const char* when)
{
    static constexpr std::array<std::uint8_t, 8> patterns{0x00, 0xFF, 0x55, 0xAA, 0x0F, 0xF0, 0x01, 0x80};
    bool allBack = true;
    std::string shown;
    for (const std::uint8_t pattern : patterns) {
        PortOut(PortSet.DataPort, pattern);
        const std::uint8_t back = PortIn(PortSet.DataPort);
        allBack = allBack && back == pattern;
        shown += " " + HexByte(pattern) + (back == pattern ? "" : "->" + HexByte(back));
    }
    Expect(allBack, port + " " + when + ", every data byte written reads back:" + shown);
}

// Holds what stays the same through a pass, so that each step needs only its own case besides.
struct PassContext {
    std::string port;
    ControlRegisterReader portControl;
    std::uint8_t statusByte;
    StepWatcher watcher;
};

// Does the step's work first and then reads the registers, before the next step can change them.
void CheckStep(const PassContext& pass, const StepCase& stepCase)
{
    const std::string& port = pass.port;
    // The pass starts on the reset lines, as after a port selection.
    if (stepCase.step == 1)
        ResetLines();
    const StepPortOutcome outcome = DoStepPortWork(stepCase.step);
    const Shown shown = outcome.shown;
    const std::string step = port + " step " + std::to_string(stepCase.step);
    Expect(outcome.endsPass == (stepCase.step == 14), step + ", ends the pass only at step 14");
    const std::uint8_t data = PortIn(PortSet.DataPort);
    ExpectByte(step + ", data register", data, stepCase.data);
    const std::uint8_t lines = PortIn(PortSet.ControlPort) & ControlLines;
    ExpectByte(step + ", control lines on the bus", lines, stepCase.controlLines);
    // A second view of the control register, through the caller's reader, which can see the port
    // where the bus read above may only show a driver's copy.
    const std::uint8_t held = pass.portControl();
    // Unlike the bus read, this one keeps bit 5: at step 10, CB masks to 0B and passes, while EB
    // masks to 2B and fails.
    Expect((held & (DataReverse | ControlLines)) == stepCase.controlLines,
           step + ", control register of the port " + HexByte(held) + ": lines " + HexByte(stepCase.controlLines) +
               ", bit 5 clear");
    // The status byte depends on the device behind the port, so it comes from the caller and not
    // from the table.
    const Shown wanted = stepCase.showsStatusByte ? Shown(pass.statusByte) : stepCase.shown;
    if (wanted)
        Expect(shown == wanted, step + ", byte shown: " + (shown ? HexByte(*shown) : "none") + ", expected " + HexByte(*wanted));
    // The watcher is optional and is called even when a check of the step has failed.
    if (pass.watcher)
        pass.watcher({stepCase.step, data, lines, held, shown});
}
} // namespace

void CheckPortLines(const PortRow& row, const ControlRegisterReader& portControl, std::uint8_t statusByte,
                    const StepWatcher& watcher)
{
    // Must come first, since the register addresses used below are those of the chosen port.
    SetPortSet(row.base);
    const PassContext pass{row.caption, portControl, statusByte, watcher};
    ResetLines();
    ExpectDataDriven(pass.port, "after ResetLines");
    for (const StepCase& stepCase : StepCases())
        CheckStep(pass, stepCase);
    // Repeated because the steps change the control lines: the data lines must still be driven by
    // the port afterwards.
    ExpectDataDriven(pass.port, "after the pass");
}
