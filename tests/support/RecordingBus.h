// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortBus.h"

#include <cstdint>
#include <ostream>
#include <vector>

// A bus in front of another that passes every access on to it and records it, in
// order, with the value written or read: what tests compare orders and
// read-modify-writes against. Install it behind PortOut and PortIn (ScopedPortBus) in
// front of the bus the test reads its registers from.
class RecordingBus final : public PortBus {
public:
    struct Access {
        enum class Kind { Out, In };
        Kind kind;
        std::uint16_t address;
        std::uint8_t value;
        friend bool operator==(const Access&, const Access&) = default;
        friend void PrintTo(const Access& access, std::ostream* out);
    };

    explicit RecordingBus(PortBus& inner) : inner(inner) {}

    void out(std::uint16_t address, std::uint8_t value) override;
    std::uint8_t in(std::uint16_t address) override;

    const std::vector<Access>& accesses() const { return recorded; }
    void clear() { recorded.clear(); }

private:
    PortBus& inner;
    std::vector<Access> recorded;
};
