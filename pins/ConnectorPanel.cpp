// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/ConnectorPanel.h"

#include "desktop/ConnectorPicture.h"
#include "desktop/PinReading.h"
#include "desktop/ViewWidgets.h"
#include "pins/InputChangeCounts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// "Pin 2, D0: output, high. A click or Space turns it round."
QString CurrentPinText(const PortPin& pin, bool high, int changes)
{
    // The two-argument arg fills both places in one pass, so a percent sign in the line's text is
    // not taken for a marker.
    const QString name = QStringLiteral("Pin %1, %2").arg(QString::number(pin.number), LineText(pin));
    switch (pin.role) {
    case PinRole::Output:
        // The call to arg binds to the literal before the plus joins the two, so the pin's name is
        // never searched for markers.
        return name + QStringLiteral(": output, %1. A click or Space turns it round.").arg(LevelText(high));
    case PinRole::Input:
        return name + QStringLiteral(": input, %1, %2 changes since reset.")
                          .arg(LevelText(high), QString::number(changes));
    case PinRole::Ground:
        break;
    }
    return name + QStringLiteral(": ground.");
}
} // namespace

ConnectorPanel::ConnectorPanel(QWidget* parent) : QGroupBox(QStringLiteral("Connector"), parent)
{
    socketFace = new QRadioButton(QStringLiteral("PC's soc&ket, seen from outside"), this);
    plugFace = new QRadioButton(QStringLiteral("Cable's pl&ug, seen from its pins"), this);
    // Checked while nothing is connected yet: the handler of toggled uses picture, which is only
    // created on the next line.
    socketFace->setChecked(true);
    picture = new ConnectorPicture(this);
    currentPinText = PlainLabel(QString(), this);
    currentPinText->setWordWrap(true);
    QLabel* legend = PlainLabel(QStringLiteral("Discs: outputs. Squares: inputs. Grey: ground. Green: high."), this);
    legend->setWordWrap(true);
    auto* faces = new QHBoxLayout;
    faces->addWidget(socketFace);
    faces->addWidget(plugFace);
    faces->addStretch(1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(faces);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(currentPinText);
    column->addWidget(legend);
    // Radio buttons with the same parent exclude each other, so choosing the plug also unchecks
    // the socket. This one signal therefore covers both directions, and setFace runs once per
    // change.
    connect(socketFace, &QRadioButton::toggled, this, [this](bool socket) {
        picture->setFace(socket ? ConnectorFace::Socket : ConnectorFace::Plug);
    });
    // The request is only passed on; levels changes in showState alone.
    connect(picture, &ConnectorPicture::toggleRequested, this, &ConnectorPanel::toggleRequested);
    connect(picture, &ConnectorPicture::currentPinChanged, this, &ConnectorPanel::describeCurrentPin);
    // Until the first showState the text is made from levels of 0 and counts of 0.
    describeCurrentPin();
}

void ConnectorPanel::showState(PortLevels shown, const InputChangeCounts& changes)
{
    // Levels and counts are kept as copies because describeCurrentPin also runs when the current
    // pin changes between two reads, with no counts object at hand.
    levels = shown;
    // Pins are numbered from 1 and the array from 0, so pin 10 has slot 9.
    for (int pin = 1; pin <= PortPinCount; ++pin)
        changeCounts[static_cast<std::size_t>(pin - 1)] = changes.count(pin);
    picture->showLevels(levels);
    describeCurrentPin();
}

void ConnectorPanel::describeCurrentPin()
{
    const PortPin& pin = PortPinNumbered(picture->currentPin());
    currentPinText->setText(
        CurrentPinText(pin, LevelOfPin(levels, pin.number), changeCounts[static_cast<std::size_t>(pin.number - 1)]));
}
