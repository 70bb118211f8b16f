// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/LevelLamp.h"

#include "desktop/PinColours.h"

#include <QPainter>

namespace {
const QColor DarkColour(0x20, 0x40, 0x20);
constexpr int Diameter = 14;
} // namespace

LevelLamp::LevelLamp(QWidget* parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void LevelLamp::setLit(bool high)
{
    if (high == lit)
        return;
    lit = high;
    update();
}

QSize LevelLamp::sizeHint() const
{
    return {Diameter, Diameter};
}

void LevelLamp::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Ringed in the text colour, so that the unlit lamp shows on a dark palette too.
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(lit ? LitColour() : DarkColour);
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}
