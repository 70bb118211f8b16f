// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/PinColours.h"

#include <QPalette>

namespace {
// Part of the way from one colour to the other.
QColor Between(const QColor& from, const QColor& to, double part)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * part),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * part),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * part));
}

QColor FillOf(PinRole role, bool high, const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    // A grey between the base and the text, on light palettes and dark ones alike.
    if (role == PinRole::Ground)
        return Between(base, palette.color(QPalette::WindowText), 0.4);
    return high ? LitColour() : base;
}
} // namespace

QColor LitColour()
{
    return {0x30, 0xE0, 0x30};
}

PinColours ColoursOf(PinRole role, bool high, const QPalette& palette)
{
    const QColor fill = FillOf(role, high, palette);
    return {fill, ReadableOn(fill), palette.color(QPalette::WindowText)};
}

QColor ReadableOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}
