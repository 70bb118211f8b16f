#pragma once

#include "hardware/ParportDirectory.h"
#include "hardware/PortBus.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

// The parallel ports of this machine. An access to one of the three registers of a
// port table row opens that row's port on first use and keeps it for the run: through
// the kernel's ppdev device of the port at that base, or by direct I/O where the kernel
// lists no port there. An open that fails is not kept, so the next access tries again.
// Every access that the system refuses, and every address outside the table, throws
// PortAccessFault.
class SystemPortBus final : public PortBus {
public:
    SystemPortBus();
    // The roots stand in for /proc and /dev.
    SystemPortBus(std::filesystem::path procRoot, std::filesystem::path devRoot);
    ~SystemPortBus() override;
    SystemPortBus(const SystemPortBus&) = delete;
    SystemPortBus& operator=(const SystemPortBus&) = delete;

    void out(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t in(std::uint16_t address) override;

private:
    PortBus& portServing(std::uint16_t address);
    ParportDirectory directory;
    std::map<std::uint16_t, std::unique_ptr<PortBus>> opened;
};
