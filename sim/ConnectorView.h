// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/ConnectorPins.h"

#include <QGroupBox>

#include <array>

class LevelLamp;
class QLabel;

// The 17 signal pins of the connector: number, name, direction and level, with a
// lamp each. Screen readers read a pin's row as its lamp, named with the whole row.
class ConnectorView : public QGroupBox {
    Q_OBJECT
public:
    explicit ConnectorView(const QString& title, QWidget* parent = nullptr);

    void showLevels(PinLevels levels);

    // Pin n's lamp and level text at index n - 1.
    std::array<LevelLamp*, ConnectorPins.size()> lamps{};
    std::array<QLabel*, ConnectorPins.size()> levelTexts{};
};
