// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PinReading.h"

namespace {
// Turns a pin's name, role and level into text, with PinReading joining the pieces, and picks the
// non-ground pins out of the port's list.
QString Latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

QString LineText(const PortPin& pin)
{
    return Latin1(pin.name);
}

QString RoleText(PinRole role)
{
    return Latin1(RoleName(role));
}

QString LevelText(bool high)
{
    return high ? QStringLiteral("high") : QStringLiteral("low");
}

QString PinReading(const PortPin& pin, bool high)
{
    // All three values go in through one arg call, so a percent sign in a name is never taken for
    // a placeholder.
    const QString reading =
        QStringLiteral("pin %1, %2, %3").arg(QString::number(pin.number), LineText(pin), RoleText(pin.role));
    return pin.role == PinRole::Ground ? reading : reading + QStringLiteral(", ") + LevelText(high);
}

std::vector<PortPin> SignalPins()
{
    std::vector<PortPin> pins;
    for (const PortPin& pin : PortPins())
        if (pin.role != PinRole::Ground)
            pins.push_back(pin);
    return pins;
}
