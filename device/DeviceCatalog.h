// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/SimulatedDevice.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SimulatedBus;

// The simulated devices that a user can put on a simulated port by name:
//   programmer          the programmer, presenting A5
//   none                nothing on the connector: every input reads high
//   norton, checkit     a Norton/PassMark or CheckIt loopback plug
//   PLUG-open-P         the plug's wire from output pin P cut
//   PLUG-low-P          the input of the plug's wire from pin P stuck low
//   PLUG-crossed-P      the plug's wire from pin P crossed with its next one (the last
//                       with the first)
// with P each output pin of the plug's wiring (norton: 2 3 4 5 6; checkit: 1 14 16 17 2).
struct CatalogEntry {
    std::string name;
    std::string description; // what it is, in a few words
};

// Every device of the catalog, in the order above.
const std::vector<CatalogEntry>& DeviceCatalog();

// The entry of the named device; nullptr where the catalog holds none of that name.
const CatalogEntry* CatalogEntryNamed(std::string_view name);

// The named device on the port at base of the bus, attached for the life of the
// object; std::invalid_argument for a name the catalog does not hold.
std::unique_ptr<SimulatedDevice> AttachCatalogDevice(std::string_view name, SimulatedBus& bus, std::uint16_t base);
