// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/CatalogDevice.h"

#include "device/ConnectorPins.h"
#include "device/DeviceCatalog.h"

// Attaches a catalog device to the bus and describes it in text. The caption is fixed at
// construction, while the state is worked out from the pin levels at each call.
CatalogDevice::CatalogDevice(const std::string& name, SimulatedBus& bus, std::uint16_t base)
    : device(AttachCatalogDevice(name, bus, base))
{
    caption = name + ": " + CatalogEntryNamed(name)->description;
}

std::string CatalogDevice::state() const
{
    const PinLevels levels = device->levels();
    std::string inputs;
    // Keeps the table's order, with a space before every entry but the first.
    for (const ConnectorPin& pin : ConnectorPins)
        if (pin.direction == PinDirection::FromDevice)
            inputs += (inputs.empty() ? "" : " ") + PinSignalName(pin) + (PinLevel(levels, pin.number) ? "=1" : "=0");
    return inputs;
}
