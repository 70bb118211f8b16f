// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

class QLabel;
class QWidget;

// A label that shows its text as it stands, never as rich text, and reads as that
// text alone (see ViewLabel).
QLabel* PlainLabel(const QString& text, QWidget* parent);

// "0xA5  1010 0101": a byte in hex and in bits, most significant first.
QString ByteText(std::uint8_t value);
