// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ViewText.h"

#include "sim/ViewLabel.h"

// Makes the labels of the views and formats bytes for them.
QLabel* PlainLabel(const QString& text, QWidget* parent)
{
    return new ViewLabel(text, parent);
}

QString ByteText(std::uint8_t value)
{
    // Padding to eight digits keeps both halves four long: 5 gives 00000101, shown as 0000 0101.
    const QString bits = QStringLiteral("%1").arg(value, 8, 2, QLatin1Char('0'));
    return QString::asprintf("0x%02X  ", value) + bits.left(4) + QLatin1Char(' ') + bits.right(4);
}
