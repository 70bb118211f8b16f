#pragma once

#include <cstdint>

class PortBus;

// Installs the bus behind PortOut and PortIn; the caller keeps ownership and keeps
// it alive while it is installed. nullptr leaves no bus: every access is refused.
void UsePortBus(PortBus* bus);

void PortOut(std::uint16_t address, std::uint8_t value);
std::uint8_t PortIn(std::uint16_t address);

// Read-modify-write of single lines: the register is read anew every time, ORed
// with the mask (set) or ANDed with its complement (clear), and written back.
void SetPortBits(std::uint16_t address, std::uint8_t mask);
void ClearPortBits(std::uint16_t address, std::uint8_t mask);
