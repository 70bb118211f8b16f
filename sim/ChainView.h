// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

class QLabel;
class ShiftChainModel;

// One shift chain of the device: its shift register and latch in hex and bits, and
// its final line, which enables the latch's outputs.
class ChainView : public QGroupBox {
    Q_OBJECT
public:
    explicit ChainView(const QString& title, QWidget* parent = nullptr);

    void showChain(const ShiftChainModel& chain);

    QLabel* shiftRegisterText;
    QLabel* latchText;
    QLabel* finalText;
};
