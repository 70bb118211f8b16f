// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/PortRoute.h"

#include "hardware/PortRegisters.h"
#include "system/DirectIoPort.h"

namespace {
using Way = PortRoute::Way;
using Refusal = PortRoute::Refusal;

// The route gets its own copy of the port, so it stays valid after the reading it came from is
// gone. Without a port the optional stays empty.
PortRoute Refuse(Refusal refusal, const KernelPort* port = nullptr)
{
    return {Way::Refused, refusal, port ? std::optional<KernelPort>(*port) : std::nullopt, {}, {}};
}

// The route where the kernel lists no port at the base.
PortRoute RouteWithoutKernelPort(const KernelPorts& ports, std::uint16_t base)
{
    // No port starts at the base here, but one may still share a register: a kernel port at 0x378
    // reaches 0x37A, so a row at 0x37A must not drive it directly.
    if (const KernelPort* overlapping = ports.overlapping(base))
        return Refuse(Refusal::OverlapsKernelPort, overlapping);
    // Tests the highest register, since a base within reach can still have its control register
    // beyond it. The sum is an int and cannot wrap at 16 bits.
    if (base + ControlOffset > DirectIoLastAddress)
        return Refuse(Refusal::BeyondDirectIo);
    return {Way::DirectIo, Refusal::None, std::nullopt, {}, {}};
}

PortRoute RouteThroughHolder(const ParportDirectory& directory, const KernelPort& port)
{
    const PortHolder holder = directory.holder(port);
    switch (holder.state) {
    case PortHolder::State::Free:
        return {Way::Ppdev, Refusal::None, port, {}, {}};
    case PortHolder::State::Held:
        return {Way::Refused, Refusal::HeldByOther, port, holder.name, {}};
    case PortHolder::State::Unknown:
        break;
    }
    // An unknown holder counts as a refusal, because a claim made on a guess could sleep.
    return Refuse(Refusal::HolderUnknown, &port);
}
} // namespace

PortRoute RouteFor(const ParportDirectory& directory, const KernelPorts& ports, std::uint16_t base)
{
    // Comes before every lookup: a base of 0xFFFE would put its third register at 0x10000.
    if (base > LastPortBase)
        return Refuse(Refusal::RegistersWrap);
    const KernelPort* port = ports.at(base);
    if (!port)
        return RouteWithoutKernelPort(ports, base);
    // The node is judged before the holder, so a missing or foreign node is the reported cause
    // even while another program holds the port.
    const NodeKind node = directory.node(*port);
    if (node.type == NodeKind::Type::Missing)
        return Refuse(Refusal::NoDeviceNode, port);
    if (node.type != NodeKind::Type::Ppdev)
        return {Way::Refused, Refusal::NotPpdevNode, *port, {}, node.what};
    return RouteThroughHolder(directory, *port);
}
