#include "hardware/StatusRead.h"

#include "hardware/Delays.h"
#include "hardware/PortIo.h"
#include "hardware/PortSet.h"

namespace {
constexpr std::uint8_t StatusSelect = 0x10;
constexpr std::uint8_t StatusPaperEnd = 0x20;
constexpr std::uint8_t StatusAck = 0x40;
constexpr std::uint8_t StatusBusy = 0x80; // the complement of the BUSY pin

// The levels of the SELECT, PAPER END, BUSY and ACK pins as nibble bits 3 to 0.
std::uint8_t StatusNibble(std::uint8_t status)
{
    std::uint8_t nibble = 0;
    if (status & StatusSelect)
        nibble |= 0x08;
    if (status & StatusPaperEnd)
        nibble |= 0x04;
    if (!(status & StatusBusy))
        nibble |= 0x02;
    if (status & StatusAck)
        nibble |= 0x01;
    return nibble;
}
} // namespace

std::uint8_t ReadStatusByte()
{
    SetPortBits(PortSet.ControlPort, ControlInit);
    LongDelay();
    const std::uint8_t high = StatusNibble(PortIn(PortSet.StatusPort));
    LongDelay();
    ClearPortBits(PortSet.ControlPort, ControlInitAndUpperBits);
    LongDelay();
    const std::uint8_t low = StatusNibble(PortIn(PortSet.StatusPort));
    LongDelay();
    LongDelay();
    return static_cast<std::uint8_t>(high << 4 | low);
}
