// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/OutputPattern.h"

#include <QGroupBox>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;

// The patterns that can be put on the outputs: all low, all high, 55/AA, a one walking
// across D0 to D7, and one output blinking; the output that blinks, the rate of the
// moving ones, and Start and Stop.
class PatternsView : public QGroupBox {
    Q_OBJECT
public:
    explicit PatternsView(QWidget* parent = nullptr);

    // The pattern as chosen now.
    OutputPattern chosen() const;
    // Whether a moving pattern runs: Stop is then enabled.
    void showRunning(bool running);

    QComboBox* kindBox;
    QComboBox* pinBox;
    QDoubleSpinBox* rateBox;
    QPushButton* startButton;
    QPushButton* stopButton;

signals:
    void startRequested();
    void stopRequested();

private:
    void kindChosen();
};
