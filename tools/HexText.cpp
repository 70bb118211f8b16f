/*
 * Formats a number as unpadded uppercase hexadecimal with the prefix 0x.
 */
#include "tools/HexText.h"

#include <cstdio>

std::string HexText(std::uint64_t value)
{
    // The longest result takes 19 characters: the prefix, sixteen digits and the terminating null.
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}
