// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ConnectorFace.h"

#include "pins/PortPins.h"

namespace {
constexpr double LastColumn = UpperRowPins - 1;

bool InUpperRow(int pin)
{
    return pin <= UpperRowPins;
}

// The pin at the slot, if one stands there.
std::optional<int> PinAt(QPointF slot, ConnectorFace face)
{
    for (int pin = 1; pin <= PortPinCount; ++pin)
        if (PinSlot(pin, face) == slot)
            return pin;
    return std::nullopt;
}
} // namespace

QPointF PinSlot(int pin, ConnectorFace face)
{
    // On the plug the pins count from the left; the socket is its mirror image.
    const bool upper = InUpperRow(pin);
    const double fromLeft = upper ? pin - 1 : pin - UpperRowPins - 0.5;
    return {face == ConnectorFace::Plug ? fromLeft : LastColumn - fromLeft, upper ? 0.0 : 1.0};
}

std::optional<int> PinBeside(int pin, PinStep step, ConnectorFace face)
{
    const QPointF slot = PinSlot(pin, face);
    switch (step) {
    case PinStep::Left:
        return PinAt(slot - QPointF(1, 0), face);
    case PinStep::Right:
        return PinAt(slot + QPointF(1, 0), face);
    case PinStep::Up:
        return InUpperRow(pin) ? std::nullopt : PinAt({slot.x() - 0.5, 0}, face);
    case PinStep::Down:
        break;
    }
    if (!InUpperRow(pin))
        return std::nullopt;
    const double right = slot.x() + 0.5;
    return PinAt({right <= LastColumn ? right : slot.x() - 0.5, 1}, face);
}
