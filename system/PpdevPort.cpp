// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/PpdevPort.h"

#include "hardware/Fault.h"
#include "hardware/PortRegisters.h"
#include "system/PortFailure.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// The driver keeps the four control bits that drive a pin; the other bits are its own
// business (bit 5 would turn the data lines into inputs) and read back as 0.
static_assert(ControlBit::PinLines ==
              (PARPORT_CONTROL_STROBE | PARPORT_CONTROL_AUTOFD | PARPORT_CONTROL_INIT | PARPORT_CONTROL_SELECT));

enum class Register { Data, Status, Control };

// The refusal, with what was refused and the system's reason.
PortAccessFault Refusal(const std::string& what)
{
    return PortAccessFault(what + " (" + std::strerror(errno) + ")");
}

int OpenNode(const std::filesystem::path& node)
{
    const int fd = open(node.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        throw Refusal("cannot open " + node.string());
    return fd;
}

void Control(int fd, unsigned long request, void* argument)
{
    if (ioctl(fd, request, argument) != 0) {
        const int error = errno;
        throw PortFailure(error, std::string("the kernel's ppdev driver refuses the port (") + std::strerror(error) + ")");
    }
}

// The holder was read just before, so the claim does not wait for another program;
// one that claims the port in between still makes PPCLAIM sleep, which ppdev gives
// no way to avoid.
void ClaimForward(int fd)
{
    Control(fd, PPCLAIM, nullptr);
    int forward = 0;
    try {
        Control(fd, PPDATADIR, &forward);
    } catch (const PortAccessFault&) {
        ioctl(fd, PPRELEASE);
        throw;
    }
}

Register RegisterAt(std::uint16_t base, std::uint16_t address)
{
    switch (address - base) {
    case DataOffset:
        return Register::Data;
    case StatusOffset:
        return Register::Status;
    case ControlOffset:
        return Register::Control;
    default:
        throw PortAccessFault();
    }
}
} // namespace

PpdevPort::PpdevPort(const std::filesystem::path& node, std::uint16_t base) : base(base), fd(OpenNode(node))
{
    try {
        ClaimForward(fd);
    } catch (const PortAccessFault&) {
        close(fd);
        throw;
    }
}

PpdevPort::~PpdevPort()
{
    ioctl(fd, PPRELEASE);
    close(fd);
}

void PpdevPort::out(std::uint16_t address, std::uint8_t value)
{
    switch (RegisterAt(base, address)) {
    case Register::Data:
        Control(fd, PPWDATA, &value);
        break;
    case Register::Status:
        // The status register is read-only on the connector: a write reaches no line.
        break;
    case Register::Control: {
        std::uint8_t lines = value & ControlBit::PinLines;
        Control(fd, PPWCONTROL, &lines);
        break;
    }
    }
}

std::uint8_t PpdevPort::in(std::uint16_t address)
{
    std::uint8_t value = 0;
    switch (RegisterAt(base, address)) {
    case Register::Data:
        Control(fd, PPRDATA, &value);
        return value;
    case Register::Status:
        Control(fd, PPRSTATUS, &value);
        return value;
    case Register::Control:
        Control(fd, PPRCONTROL, &value);
        return value & ControlBit::PinLines;
    }
    throw PortAccessFault();
}
