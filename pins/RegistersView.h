// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PortPins.h"

#include <QGroupBox>

#include <cstdint>

class HexByteBox;
class QLabel;

// The port's three registers as they were last read, for those who read data sheets:
// the data register in a box where a byte can be typed (Enter writes it) or stepped
// with the arrows, beside it its bits, and the status and control registers in hex and
// bits.
class RegistersView : public QGroupBox {
    Q_OBJECT
public:
    explicit RegistersView(QWidget* parent = nullptr);

    // Shows the bytes; the data box keeps digits that are being typed into it.
    void showRegisters(const RegisterBytes& bytes);

    HexByteBox* dataBox;
    QLabel* dataBits;
    QLabel* statusText;
    QLabel* controlText;

signals:
    // The user gave the data register a byte.
    void dataEntered(std::uint8_t value);
};
