#pragma once

#include <array>
#include <cstdint>

// One selectable parallel port: its menu caption and its base (data register) address.
struct PortRow {
    const char* caption;
    std::uint16_t base;
};

// The fixed table of selectable ports, rows 1 to 4 at indices 0 to 3.
inline constexpr std::array<PortRow, 4> PortTable{{
    {"LPT1 @378", 0x378},
    {"LPT2 @278", 0x278},
    {"LPT3 @3BC", 0x3BC},
    {"LPT4 @2BC", 0x2BC},
}};

// The register addresses of the selected port.
struct PortAddresses {
    std::uint16_t DataPort;
    std::uint16_t StatusPort;
    std::uint16_t ControlPort;
};

extern PortAddresses PortSet;

// Control register bits.
inline constexpr std::uint8_t ControlStrobe = 0x01;
inline constexpr std::uint8_t ControlInit = 0x04;
// INIT and bits 4 to 7: what is cleared when INIT is lowered, keeping STROBE,
// AUTOFEED and SELECT IN.
inline constexpr std::uint8_t ControlInitAndUpperBits = 0xF4;

// Sets PortSet from row 1..4 of the port table.
void SelectPortRow(int row);

// Data lines all low, then every control bit set.
void ResetLines();
