// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortBus.h"
#include "hardware/PortTable.h"
#include "system/SystemSources.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

// How the bus opens a port once it has chosen the way: through the node of the
// kernel's port, or by direct I/O. Each throws PortAccessFault where the system
// refuses. Tests put ports of their own behind them.
struct PortOpeners {
    std::function<std::unique_ptr<PortBus>(const std::filesystem::path& node, std::uint16_t base)> ppdev;
    std::function<std::unique_ptr<PortBus>(std::uint16_t base)> directIo;
};

// PpdevPort and DirectIoPort.
PortOpeners SystemPortOpeners();

// The parallel ports of the menu's rows on this machine. An access to one of the three
// registers of a row opens that row's port and keeps it while the accesses stay on that
// row: through the kernel's ppdev device of the port at that base, or by direct I/O
// where the kernel lists no port there. An address among the registers of the selected
// row (PortSet) is that row's, even where another row's registers overlap them. The
// first access to another row gives the port back (a ppdev claim is released) before
// that row's port is opened. A port opens only where velmora-ports' verdict finds it
// usable. An open that fails is not kept, so the next access tries again; nor is a port
// whose access failed: the next access opens it afresh, and works once the port is
// back. Every access that the system refuses, and every address outside the rows,
// throws PortAccessFault, whose reason names the row and says why as velmora-ports
// would ("parport1 @D010 is gone: the card was removed or its driver unloaded").
class SystemPortBus final : public PortBus {
public:
    explicit SystemPortBus(PortRows rows = PortTable(), SystemSources sources = {},
                           PortOpeners openers = SystemPortOpeners());
    ~SystemPortBus() override;
    SystemPortBus(const SystemPortBus&) = delete;
    SystemPortBus& operator=(const SystemPortBus&) = delete;

    void out(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t in(std::uint16_t address) override;

    // Gives the open port back now (a ppdev claim is released), rather than at the
    // first access to another row; the next access opens its row's port again.
    void release();

private:
    void onOpenPort(std::uint16_t address, const std::function<void(PortBus&)>& access);
    const PortRow& rowOf(std::uint16_t address) const;
    PortBus& portOf(const PortRow& row);
    std::unique_ptr<PortBus> open(const PortRow& row) const;

    PortRows rows;
    SystemSources sources;
    PortOpeners openers;
    std::unique_ptr<PortBus> opened;
    std::uint16_t openedBase = 0;
};
