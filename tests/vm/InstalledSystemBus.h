#pragma once

#include "PortIo.h"
#include "SystemPortBus.h"

// This machine's ports behind PortOut and PortIn for the life of the object; the
// ports it opened are given back when it ends, and no bus is left installed.
class InstalledSystemBus {
public:
    InstalledSystemBus() { UsePortBus(&bus); }
    ~InstalledSystemBus() { UsePortBus(nullptr); }
    InstalledSystemBus(const InstalledSystemBus&) = delete;
    InstalledSystemBus& operator=(const InstalledSystemBus&) = delete;

private:
    SystemPortBus bus;
};
