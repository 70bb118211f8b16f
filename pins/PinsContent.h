// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PortPins.h"

#include <QWidget>

#include <vector>

class ConnectorPanel;
class ConnectorView;
class InputChangeCounts;
class InputChangesView;
class LoopbackView;
class PatternsView;
class QLabel;
class RegistersView;

// What velmora-pins' window shows, laid out to be scrolled where the screen is small:
// the line that tells the port in use, the connector's picture, the register bytes
// and the patterns beside it, and below them the table of the pins, the inputs'
// changes and the loopback check.
class PinsContent : public QWidget {
    Q_OBJECT
public:
    explicit PinsContent(QWidget* parent = nullptr);

    // The registers as read, and the inputs' changes as counted, in every view.
    void showReading(const RegisterBytes& bytes, const InputChangeCounts& counts);
    // The views that work on the port: of use only while one is.
    std::vector<QWidget*> portViews() const;

    QLabel* portStatus;
    ConnectorPanel* connector;
    RegistersView* registers;
    PatternsView* patterns;
    ConnectorView* pinTable;
    InputChangesView* changes;
    LoopbackView* loopback;
};
