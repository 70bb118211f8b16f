#include "SystemPortBus.h"

#include "Fault.h"

struct SystemPortBus::Ports {};

SystemPortBus::SystemPortBus() : ports(std::make_unique<Ports>()) {}

SystemPortBus::~SystemPortBus() = default;

void SystemPortBus::out(std::uint16_t, std::uint8_t)
{
    throw PortAccessFault();
}

std::uint8_t SystemPortBus::in(std::uint16_t)
{
    throw PortAccessFault();
}
