#include "hardware/PortSet.h"

#include "hardware/PortIo.h"

#include <stdexcept>

PortAddresses PortSet{0x378, 0x379, 0x37A};

void SelectPortRow(int row)
{
    if (row < 1 || row > static_cast<int>(PortTable.size()))
        throw std::out_of_range("port row out of range");
    const std::uint16_t base = PortTable[static_cast<std::size_t>(row - 1)].base;
    PortSet = {base, static_cast<std::uint16_t>(base + 1), static_cast<std::uint16_t>(base + 2)};
}

void ResetLines()
{
    PortOut(PortSet.DataPort, 0x00);
    PortOut(PortSet.ControlPort, 0xFF);
}
