// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/PortRoute.h"

#include "hardware/PortRegisters.h"
#include "system/DirectIoPort.h"

#include <system_error>

PortRoute RouteFor(const ParportDirectory& directory, std::uint16_t base)
{
    auto port = directory.portAt(base);
    if (!port && base + ControlOffset > DirectIoLastAddress)
        return {PortRoute::Way::Refused, PortRoute::Refusal::BeyondDirectIo, std::nullopt, {}};
    if (!port)
        return {PortRoute::Way::DirectIo, PortRoute::Refusal::None, std::nullopt, {}};
    std::error_code error;
    if (!std::filesystem::exists(port->node, error))
        return {PortRoute::Way::Refused, PortRoute::Refusal::NoDeviceNode, std::move(port), {}};
    const PortHolder holder = directory.holder(*port);
    switch (holder.state) {
    case PortHolder::State::Free:
        return {PortRoute::Way::Ppdev, PortRoute::Refusal::None, std::move(port), {}};
    case PortHolder::State::Held:
        return {PortRoute::Way::Refused, PortRoute::Refusal::HeldByOther, std::move(port), holder.name};
    case PortHolder::State::Unknown:
        break;
    }
    return {PortRoute::Way::Refused, PortRoute::Refusal::HolderUnknown, std::move(port), {}};
}
