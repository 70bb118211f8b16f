// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/DeviceBehindPpdev.h"

#include "device/DeviceCatalog.h"
#include "hardware/Fault.h"
#include "hardware/PortRegisters.h"
#include "hardware/SimulatedBus.h"

#include <memory>

namespace {
// ppdev keeps its own copy of the four control bits that drive a pin.
constexpr std::uint8_t PpdevControlBits = 0x0F;

// One opened port with a bus and device of its own. It writes its counts and last register values
// into a record it only refers to, so the record must outlive it.
class DevicePort final : public PortBus {
public:
    DevicePort(const std::string& device, std::uint16_t base, DeviceBehindPpdev::Record& record)
        : base(base), record(record), attached(AttachCatalogDevice(device, memory, base))
    {
        ++record.opened;
    }

    ~DevicePort() override
    {
        ++record.released;
        // The bus is still alive in the destructor's body, so the registers can be read here.
        record.data = memory.registerValue(base);
        record.control = memory.registerValue(base + ControlOffset);
    }

    void out(std::uint16_t address, std::uint8_t value) override
    {
        check(address);
        // A control write of 0x2C is kept as 0x0C; values for the other registers pass whole.
        memory.out(address, address == base + ControlOffset ? value & PpdevControlBits : value);
    }

    std::uint8_t in(std::uint16_t address) override
    {
        check(address);
        return memory.in(address);
    }

private:
    void check(std::uint16_t address)
    {
        // Counted before the range check, so a refused access counts too.
        ++record.accesses;
        if (address < base || address >= base + RegisterCount)
            throw PortAccessFault("no register of this port");
    }

    std::uint16_t base;
    DeviceBehindPpdev::Record& record;
    SimulatedBus memory;
    // Declared after the bus, so it is attached once the bus exists and destroyed before it.
    std::unique_ptr<SimulatedDevice> attached;
};
} // namespace

PortOpeners DeviceBehindPpdev::openers()
{
    // The opener holds a pointer to this object, which must outlive it and its ports. The path is
    // ignored.
    return {[this](const std::filesystem::path&, std::uint16_t base) -> std::unique_ptr<PortBus> {
                return std::make_unique<DevicePort>(device, base, noted);
            },
            [](std::uint16_t) -> std::unique_ptr<PortBus> {
                throw PortAccessFault("direct port I/O is refused (ioperm: Operation not permitted)");
            }};
}
