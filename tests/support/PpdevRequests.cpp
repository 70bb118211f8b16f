// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PpdevRequests.h"

#include "hardware/PortRegisters.h"
#include "tests/support/StandInPort.h"

#include <cerrno>
#include <cstdio>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <string>

namespace {
constexpr unsigned int ServedModes = PARPORT_MODE_PCSPP | PARPORT_MODE_TRISTATE;

std::string RequestName(unsigned long request)
{
    switch (request) {
    case PPCLAIM: return "PPCLAIM";
    case PPRELEASE: return "PPRELEASE";
    case PPEXCL: return "PPEXCL";
    case PPSETMODE: return "PPSETMODE";
    case PPGETMODE: return "PPGETMODE";
    case PPGETMODES: return "PPGETMODES";
    case PPDATADIR: return "PPDATADIR";
    case PPWDATA: return "PPWDATA";
    case PPRDATA: return "PPRDATA";
    case PPRSTATUS: return "PPRSTATUS";
    case PPWCONTROL: return "PPWCONTROL";
    case PPRCONTROL: return "PPRCONTROL";
    case PPFCONTROL: return "PPFCONTROL";
    default: {
        char text[32];
        std::snprintf(text, sizeof text, "request 0x%lX", request);
        return text;
    }
    }
}

int Refuse(const PpdevFile& file, unsigned long request, int error, const std::string& why)
{
    file.port.note("refused " + RequestName(request) + ": " + why);
    return -error;
}

template <typename Value>
Value& Argument(void* argument)
{
    return *static_cast<Value*>(argument);
}

int Claim(PpdevFile& file)
{
    if (file.claimed)
        return Refuse(file, PPCLAIM, EINVAL, "this file holds the claim already");
    if (!file.port.claim())
        return Refuse(file, PPCLAIM, EBUSY, "another open file holds the port (the kernel's ppdev would wait)");
    file.claimed = true;
    file.registered = true;
    file.port.writeControl(file.savedControl);
    file.port.turnDataLines(file.savedReverse);
    return 0;
}

void Release(PpdevFile& file)
{
    file.savedControl = file.port.controlLines();
    file.savedReverse = file.port.dataLinesReversed();
    file.claimed = false;
    file.port.release();
}

int Exclusive(PpdevFile& file)
{
    if (file.registered && !file.exclusive)
        return Refuse(file, PPEXCL, EINVAL, "too late: the file has claimed the port before");
    file.exclusive = true;
    return 0;
}

int SetMode(PpdevFile& file, int mode)
{
    if (mode != IEEE1284_MODE_COMPAT)
        return Refuse(file, PPSETMODE, EINVAL, "the stand-in serves compatibility mode alone");
    return 0;
}

// Writes the control lines as parport_pc does: bit 5 turns the data lines round.
void WriteControl(StandInPort& port, std::uint8_t value)
{
    if (value & ControlBit::DataReverse)
        port.turnDataLines(true);
    port.writeControl(value & ControlBit::PinLines);
}

void FrobControl(StandInPort& port, const ppdev_frob_struct& frob)
{
    if (frob.mask & ControlBit::DataReverse)
        port.turnDataLines(frob.val & ControlBit::DataReverse);
    const std::uint8_t mask = frob.mask & ControlBit::PinLines;
    port.writeControl(static_cast<std::uint8_t>((port.controlLines() & ~mask) ^ (frob.val & mask)));
}

bool NeedsClaim(unsigned long request)
{
    switch (request) {
    case PPRELEASE:
    case PPWDATA:
    case PPRDATA:
    case PPRSTATUS:
    case PPWCONTROL:
    case PPRCONTROL:
    case PPFCONTROL:
    case PPDATADIR:
        return true;
    default:
        return false;
    }
}

// One of the requests that need the claim, on a file that holds it.
int ServeClaimed(PpdevFile& file, unsigned long request, void* argument)
{
    StandInPort& port = file.port;
    switch (request) {
    case PPRELEASE:
        Release(file);
        return 0;
    case PPWDATA:
        port.writeData(Argument<unsigned char>(argument));
        return 0;
    case PPRDATA:
        Argument<unsigned char>(argument) = port.readData();
        return 0;
    case PPRSTATUS:
        Argument<unsigned char>(argument) = port.readStatus();
        return 0;
    case PPWCONTROL:
        WriteControl(port, Argument<unsigned char>(argument));
        return 0;
    case PPRCONTROL:
        Argument<unsigned char>(argument) = port.readControl();
        return 0;
    case PPFCONTROL:
        FrobControl(port, Argument<ppdev_frob_struct>(argument));
        return 0;
    case PPDATADIR:
    default: // NeedsClaim lets no other request through
        port.turnDataLines(Argument<int>(argument) != 0);
        return 0;
    }
}
} // namespace

int ServePpdevRequest(PpdevFile& file, unsigned long request, void* argument)
{
    const bool takesArgument = request != PPCLAIM && request != PPRELEASE && request != PPEXCL;
    if (takesArgument && !argument)
        return Refuse(file, request, EFAULT, "no argument given");
    switch (request) {
    case PPCLAIM:
        return Claim(file);
    case PPEXCL:
        return Exclusive(file);
    case PPSETMODE:
        return SetMode(file, Argument<int>(argument));
    case PPGETMODE:
        Argument<int>(argument) = IEEE1284_MODE_COMPAT;
        return 0;
    case PPGETMODES:
        Argument<unsigned int>(argument) = ServedModes;
        return 0;
    default:
        if (!NeedsClaim(request))
            return Refuse(file, request, ENOTTY, "not served by the stand-in");
        if (!file.claimed)
            return Refuse(file, request, EINVAL, "the port is not claimed (claim it first)");
        return ServeClaimed(file, request, argument);
    }
}

void ClosePpdevFile(PpdevFile& file)
{
    if (file.claimed)
        Release(file);
}
