// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <cstdint>

class HexByteBox;
class QLabel;
class SimulatedProgrammer;

// The byte the device presents on the status pins, which the user may change, the
// half of it that stands on the pins now, and what the status register reads.
class StatusPinsView : public QGroupBox {
    Q_OBJECT
public:
    explicit StatusPinsView(const QString& title, QWidget* parent = nullptr);

    void showState(const SimulatedProgrammer& programmer);

    HexByteBox* presentedByte;
    QLabel* presentingText;
    QLabel* statusText;

signals:
    void presentedByteChanged(std::uint8_t value);
};
