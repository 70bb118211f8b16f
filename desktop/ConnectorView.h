// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PortPins.h"

#include <QGroupBox>

#include <vector>

class LevelLamp;
class QLabel;

// The connector's 17 signal pins as a table: number, line, direction (from the PC's
// side) and level, with a lamp each. Screen readers read a pin's row as its lamp,
// named with the whole row.
class ConnectorView : public QGroupBox {
    Q_OBJECT
public:
    explicit ConnectorView(const QString& title, QWidget* parent = nullptr);

    void showLevels(PortLevels levels);

    // Pin n's lamp and level text at index n - 1.
    std::vector<LevelLamp*> lamps;
    std::vector<QLabel*> levelTexts;
};
