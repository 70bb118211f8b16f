#pragma once

#include "hardware/PortIo.h"

#include <utility>

// A bus of its own behind PortOut and PortIn for the life of the object; no bus is
// left installed when it ends.
template <typename Bus>
class InstalledBus {
public:
    template <typename... Arguments>
    explicit InstalledBus(Arguments&&... arguments) : bus(std::forward<Arguments>(arguments)...)
    {
        UsePortBus(&bus);
    }
    ~InstalledBus() { UsePortBus(nullptr); }
    InstalledBus(const InstalledBus&) = delete;
    InstalledBus& operator=(const InstalledBus&) = delete;

    Bus bus;
};
