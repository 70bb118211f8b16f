// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QSpinBox>
#include <QString>

#include <cstdint>

// A label of our own windows' views. It shows its text as it stands, never as rich
// text, and screen readers read that text and nothing else: an empty cell has no
// name, where Qt would name it after the group box around it.
class ViewLabel : public QLabel {
    Q_OBJECT
public:
    ViewLabel(const QString& text, QWidget* parent);
};

// A ViewLabel with the given text, owned by the parent.
QLabel* PlainLabel(const QString& text, QWidget* parent);

// "0xA5  1010 0101": a byte in hex and in bits, most significant first.
QString ByteText(std::uint8_t value);
// "1010 0101": its bits alone.
QString BitsText(std::uint8_t value);

// A spin box for one byte, shown and typed as two hexadecimal digits after "0x".
class HexByteBox : public QSpinBox {
    Q_OBJECT
public:
    explicit HexByteBox(QWidget* parent = nullptr);

    // Whether the box shows digits typed but not yet taken (by Enter or leaving it).
    bool holdsTypedText() const { return cleanText() != textFromValue(value()); }

protected:
    QString textFromValue(int value) const override;
};
