// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/DirectIoPort.h"

#include "hardware/Fault.h"
#include "hardware/PortRegisters.h"

#include <cerrno>
#include <cstring>
#include <string>

#if defined(__i386__) || defined(__x86_64__)
#include <sys/io.h>
#define VELMORA_HAS_PORT_IO 1
#else
#define VELMORA_HAS_PORT_IO 0
#endif

namespace {
// Reaches a port's registers straight through ioperm, inb and outb, with Grant as the one place
// that asks the kernel and turns its answer into 0 or an errno. The constructor takes the ports
// and the destructor gives them back; between the two, in and out check each address first.
int Grant(std::uint16_t base, int on)
{
#if VELMORA_HAS_PORT_IO
    return ioperm(base, RegisterCount, on) == 0 ? 0 : errno;
#else
    (void)base;
    (void)on;
    return ENOSYS;
#endif
}
} // namespace

int ProbeDirectIo(std::uint16_t base)
{
    const int refusal = Grant(base, 1);
    // ioperm keeps no count of grants, so a probe must not run on a thread whose DirectIoPort
    // holds these ports.
    if (refusal == 0)
        Grant(base, 0);
    return refusal;
}

DirectIoPort::DirectIoPort(std::uint16_t base) : base(base)
{
    if (const int refusal = Grant(base, 1); refusal != 0)
        throw PortAccessFault(std::string("direct port I/O is refused (ioperm: ") + std::strerror(refusal) + ")");
}

DirectIoPort::~DirectIoPort()
{
    // Giving ports back cannot fail in a way that leaves anything to mend.
    Grant(base, 0);
}

void DirectIoPort::checkAddress(std::uint16_t address) const
{
    // With base 0x378, 0x37A passes (2 < 3) and 0x37B does not.
    if (address < base || address - base >= RegisterCount)
        throw PortAccessFault();
}

void DirectIoPort::out(std::uint16_t address, std::uint8_t value)
{
    checkAddress(address);
    if (address == base + ControlOffset)
        value &= static_cast<std::uint8_t>(~ControlBit::DataReverse);
#if VELMORA_HAS_PORT_IO
    outb(value, address);
#else
    throw PortAccessFault();
#endif
}

std::uint8_t DirectIoPort::in(std::uint16_t address)
{
    checkAddress(address);
#if VELMORA_HAS_PORT_IO
    return inb(address);
#else
    throw PortAccessFault();
#endif
}
