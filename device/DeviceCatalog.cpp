// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/DeviceCatalog.h"

#include "device/LoopbackPlug.h"
#include "device/SimulatedProgrammer.h"
#include "hardware/TimerCount.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

namespace {
using Attach = std::function<std::unique_ptr<SimulatedDevice>(SimulatedBus&, std::uint16_t)>;

// Listing a device builds nothing: the device comes into being when attach is called with a bus
// and a base.
struct Device {
    CatalogEntry entry;
    Attach attach;
};

// The wiring is held by reference and the attach callback keeps that reference, so it must name an
// object that lives as long as the catalog.
struct Plug {
    std::string_view name;
    const PlugWiring& wiring;
};

struct FaultName {
    std::string_view name;
    BrokenWire::Kind kind;
};

// The names become the middle part of entry names, as in "norton-open-3", and their order here
// sets the order of the entries.
constexpr FaultName Faults[] = {
    {"open", BrokenWire::Kind::Open},
    {"low", BrokenWire::Kind::InputLow},
    {"crossed", BrokenWire::Kind::Crossed},
};

std::string WireText(const PlugWire& wire)
{
    return std::to_string(wire.output) + "-" + std::to_string(wire.input);
}

// wire is an index into the wiring, not a pin number, and must be in range.
std::string FaultText(const PlugWiring& wiring, std::size_t wire, BrokenWire::Kind kind)
{
    const PlugWire& broken = wiring.wires[wire];
    switch (kind) {
    case BrokenWire::Kind::Open:
        return "whose wire " + WireText(broken) + " is open";
    case BrokenWire::Kind::InputLow:
        return "whose input pin " + std::to_string(broken.input) + " is stuck low";
    case BrokenWire::Kind::Crossed:
        // Handled below the switch, as its text needs the next wire too.
        break;
    }
    // The modulo wraps the last wire to the first: for Norton, wire 4 (6-11) is paired with wire 0
    // (2-15). LoopbackPlug picks the partner in the same way, and the two must agree for the
    // description to be true.
    const PlugWire& next = wiring.wires[(wire + 1) % wiring.wires.size()];
    return "whose wires " + WireText(broken) + " and " + WireText(next) + " are crossed";
}

Device PlugDevice(const Plug& plug, std::optional<BrokenWire> broken, std::string name, std::string description)
{
    return {{std::move(name), std::move(description)},
            [&wiring = plug.wiring, broken](SimulatedBus& bus, std::uint16_t base) -> std::unique_ptr<SimulatedDevice> {
                // The constructor takes the wiring by value, so a fault changes the new plug's own
                // copy and not the shared wiring.
                return std::make_unique<LoopbackPlug>(bus, base, wiring, broken);
            }};
}

// Adds the intact plug first, then an entry for each fault on each wire: three faults on five
// wires make 16 entries with the intact one.
void AddPlug(const Plug& plug, std::vector<Device>& devices)
{
    const std::string caption = "a " + std::string(plug.wiring.name) + " loopback plug";
    devices.push_back(PlugDevice(plug, std::nullopt, std::string(plug.name), caption));
    for (const FaultName& fault : Faults) {
        for (std::size_t wire = 0; wire < plug.wiring.wires.size(); ++wire) {
            // LoopbackPlug looks the wire up again by this pin, so each output may occur only once
            // in a wiring.
            const int output = plug.wiring.wires[wire].output;
            devices.push_back(PlugDevice(plug, BrokenWire{fault.kind, output},
                                         std::string(plug.name) + "-" + std::string(fault.name) + "-" +
                                             std::to_string(output),
                                         caption + " " + FaultText(plug.wiring, wire, fault.kind)));
        }
    }
}

std::vector<Device> MakeDevices()
{
    // Static because the attach callback refers to it long after this function has returned.
    static const PlugWiring nothing{"nothing", {}};
    std::vector<Device> devices{
        {{"programmer", "the programmer, presenting A5"},
         [](SimulatedBus& bus, std::uint16_t base) -> std::unique_ptr<SimulatedDevice> {
             return std::make_unique<SimulatedProgrammer>(bus, base, MonotonicNow);
         }},
        PlugDevice({"none", nothing}, std::nullopt, "none", "nothing on the connector: every input reads high"),
    };
    AddPlug({"norton", NortonPlugWiring()}, devices);
    AddPlug({"checkit", CheckItPlugWiring()}, devices);
    return devices;
}

const std::vector<Device>& Devices()
{
    // Built on first use and not changed afterwards, which keeps the pointers that Find returns
    // valid.
    static const std::vector<Device> devices = MakeDevices();
    return devices;
}

const Device* Find(std::string_view name)
{
    const auto& devices = Devices();
    const auto found =
        std::find_if(devices.begin(), devices.end(), [name](const Device& d) { return d.entry.name == name; });
    return found == devices.end() ? nullptr : &*found;
}
} // namespace

const std::vector<CatalogEntry>& DeviceCatalog()
{
    // These are copies: a pointer from CatalogEntryNamed leads into Devices() and not into this
    // list, so compare entries by name, not by address.
    static const std::vector<CatalogEntry> entries = [] {
        std::vector<CatalogEntry> list;
        for (const Device& device : Devices())
            list.push_back(device.entry);
        return list;
    }();
    return entries;
}

const CatalogEntry* CatalogEntryNamed(std::string_view name)
{
    const Device* device = Find(name);
    return device ? &device->entry : nullptr;
}

std::unique_ptr<SimulatedDevice> AttachCatalogDevice(std::string_view name, SimulatedBus& bus, std::uint16_t base)
{
    const Device* device = Find(name);
    if (!device)
        throw std::invalid_argument("no simulated device is called " + std::string(name));
    return device->attach(bus, base);
}
