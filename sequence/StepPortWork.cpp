// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/StepPortWork.h"

#include "hardware/PortIo.h"
#include "hardware/PortRegisters.h"
#include "hardware/PortSet.h"
#include "hardware/ShiftChains.h"
#include "hardware/StatusRead.h"

StepPortOutcome DoStepPortWork(std::int32_t step)
{
    switch (step) {
    case 2:
        PortOut(PortSet.DataPort, 0xF0);
        return {};
    case 3:
        PortOut(PortSet.DataPort, 0x0F);
        return {};
    case 4:
        // What the data register gives back of the 0x0F written in step 3.
        return {PortIn(PortSet.DataPort)};
    case 5:
        SendHighChain(0x55);
        return {};
    case 6:
        SendHighChain(0xAA);
        return {};
    case 7:
        SendLowChain(0x55);
        return {};
    case 8:
        SendLowChain(0xAA);
        return {};
    case 10:
        ClearPortBits(PortSet.ControlPort, ControlBit::InitAndUpperBits);
        return {};
    case 11:
        SetPortBits(PortSet.ControlPort, ControlBit::Init);
        return {ReadStatusByte()};
    case 13:
        ClearPortBits(PortSet.ControlPort, ControlBit::Strobe);
        return {};
    case 14:
        // The end of the pass: only a new start of the program enables Next again.
        SetPortBits(PortSet.ControlPort, ControlBit::Strobe);
        return {std::nullopt, true};
    default:
        // Steps 1, 9 and 12 leave the port as it is; so does any other number.
        return {};
    }
}
