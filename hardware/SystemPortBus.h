#pragma once

#include "PortBus.h"

#include <memory>

// The parallel ports of this machine, reached through the kernel's ppdev device of
// the port at an address, or by direct I/O where the kernel knows no port there.
// Every access that the system refuses throws PortAccessFault.
class SystemPortBus final : public PortBus {
public:
    SystemPortBus();
    ~SystemPortBus() override;
    SystemPortBus(const SystemPortBus&) = delete;
    SystemPortBus& operator=(const SystemPortBus&) = delete;

    void out(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t in(std::uint16_t address) override;

private:
    struct Ports;
    std::unique_ptr<Ports> ports;
};
