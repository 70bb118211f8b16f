#pragma once

#include <cstdint>
#include <string>

// An I/O address as the user reads it: "0x378", "0xD010".
std::string HexText(std::uint64_t value);
