// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/ConnectorPins.h"

// A simulated device on one port of a simulated bus, attached for the life of the
// object: the programmer, a loopback plug.
class SimulatedDevice {
public:
    virtual ~SimulatedDevice() = default;
    // The levels on the connector's pins now.
    virtual PinLevels levels() const = 0;
};
