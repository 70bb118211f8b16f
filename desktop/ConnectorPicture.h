// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/ConnectorFace.h"
#include "pins/PortPins.h"

#include <QWidget>

#include <array>

class PinButton;

// The 25-pin connector drawn as the user holds it, on the face chosen: the D-shaped
// shell on its flange with a screw hole at each end, and every pin a PinButton with its
// number. The picture is one stop of the Tab chain, at the pin that had the focus last
// (pin 1 at first); the arrow keys move among the pins as they stand on the face.
class ConnectorPicture : public QWidget {
    Q_OBJECT
public:
    explicit ConnectorPicture(QWidget* parent = nullptr);

    ConnectorFace face() const { return shownFace; }
    void setFace(ConnectorFace face);
    void showLevels(PortLevels levels);

    PinButton* pin(int number) const { return buttons.at(static_cast<std::size_t>(number - 1)); }
    // The pin that Tab comes to in the picture.
    int currentPin() const { return current; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user asks for the output pin to be driven the other way.
    void toggleRequested(int pin);
    void currentPinChanged(int pin);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Measures;
    Measures measures() const;
    QPointF origin() const;
    void placePins();
    void makeCurrent(int pin);
    void step(int from, PinStep step);

    std::array<PinButton*, PortPinCount> buttons{};
    ConnectorFace shownFace = ConnectorFace::Socket;
    int current = 1;
};
