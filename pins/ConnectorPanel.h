// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PortPins.h"

#include <QGroupBox>

#include <array>

class ConnectorPicture;
class InputChangeCounts;
class QLabel;
class QRadioButton;

// The connector as a picture, on the face the user chooses (the PC's socket seen from
// outside, or the cable's plug seen from its pins), with a line below that tells the
// pin the keyboard is on, and what the picture's shapes mean.
class ConnectorPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ConnectorPanel(QWidget* parent = nullptr);

    // The levels read, and the changes counted, which the line below the picture tells
    // for an input.
    void showState(PortLevels levels, const InputChangeCounts& changes);

    QRadioButton* socketFace;
    QRadioButton* plugFace;
    ConnectorPicture* picture;
    QLabel* currentPinText;

signals:
    void toggleRequested(int pin);

private:
    void describeCurrentPin();

    PortLevels levels = 0;
    std::array<int, PortPinCount> changeCounts{};
};
