// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The register addresses of the selected port.
struct PortAddresses {
    std::uint16_t DataPort;
    std::uint16_t StatusPort;
    std::uint16_t ControlPort;
};

extern PortAddresses PortSet;

// PortSet := the three registers of the port whose data register is at base.
void SetPortSet(std::uint16_t base);

// Data lines all low, then every control bit set.
void ResetLines();
