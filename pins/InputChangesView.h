// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

#include <vector>

class InputChangeCounts;
class QLabel;
class QPushButton;

// How often each input pin has changed since the counts were reset, and the button
// that resets them: a sound wire stands still, a loose one keeps counting.
class InputChangesView : public QGroupBox {
    Q_OBJECT
public:
    explicit InputChangesView(QWidget* parent = nullptr);

    void showCounts(const InputChangeCounts& counts);

    // The counts of the input pins in the order of their numbers, and the pins.
    std::vector<QLabel*> countTexts;
    std::vector<int> inputPins;
    QPushButton* resetButton;

signals:
    void resetRequested();
};
