// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ConnectorFace.h"
#include "pins/PortPins.h"

#include <QAbstractButton>

// One pin of the connector's picture, its number on it: an output is a disc that a
// click or Space asks to be driven the other way, an input a rounded square, a ground
// pin a disc in the palette's mid tone. A high pin is lit. The level shown is the one
// the port reports (showLevel), never one the button assumes from a click. Screen
// readers read the pin as "pin 2, D0, out, high": an output as a toggle button, checked
// while high, the others as text.
class PinButton : public QAbstractButton {
    Q_OBJECT
public:
    PinButton(const PortPin& pin, QWidget* parent);

    const PortPin& description() const { return pin; }
    bool isHigh() const { return high; }
    void showLevel(bool level);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user clicked the output or pressed Space on it.
    void toggleRequested(int pin);
    // An arrow key was pressed on the pin.
    void stepRequested(PinStep step);
    void focusEntered(int pin);

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void describe();

    PortPin pin;
    bool high = false;
};
