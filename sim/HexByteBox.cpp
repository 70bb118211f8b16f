// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/HexByteBox.h"

// Limits a spin box to one byte and pads its hexadecimal text, so 10 shows as 0x0A.
HexByteBox::HexByteBox(QWidget* parent) : QSpinBox(parent)
{
    setRange(0x00, 0xFF);
    setDisplayIntegerBase(16);
    setPrefix(QStringLiteral("0x"));
}

QString HexByteBox::textFromValue(int value) const
{
    return QString::asprintf("%02X", value);
}
