// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ConnectorView.h"

#include "desktop/ViewWidgets.h"
#include "sim/ConnectorAccessibility.h"
#include "sim/LevelLamp.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// Directions read from the computer's side: a pin that leads to the device is "out", any other
// "in".
QString DirectionText(PinDirection direction)
{
    return direction == PinDirection::ToDevice ? QStringLiteral("out") : QStringLiteral("in");
}

QString LevelText(bool high)
{
    return high ? QStringLiteral("high") : QStringLiteral("low");
}

// "pin 1, STROBE, out, low": the row of the pin as a screen reader reads it.
QString PinReading(const ConnectorPin& pin, bool high)
{
    // One arg() call with all four texts fills the places in a single pass, so a percent sign
    // inside a pin name is not taken for a place of its own.
    return QStringLiteral("pin %1, %2, %3, %4")
        .arg(QString::number(pin.number), QString::fromLatin1(pin.name), DirectionText(pin.direction), LevelText(high));
}
} // namespace

ConnectorView::ConnectorView(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    InstallConnectorAccessibility();
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(1);
    const QString headings[] = {QString(), QStringLiteral("Pin"), QStringLiteral("Line"), QStringLiteral("Dir"),
                                QStringLiteral("Level")};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(PlainLabel(headings[column], this), 0, column);
    // The labels for number, name and direction are set once here; only the lamps and level texts
    // are kept, as showLevels() changes them later.
    for (std::size_t index = 0; index < ConnectorPins.size(); ++index) {
        const ConnectorPin& pin = ConnectorPins[index];
        // Row 0 holds the headings, so the pin at index 0 goes in row 1 and the one at index 16 in
        // row 17.
        const int row = static_cast<int>(index) + 1;
        lamps[index] = new LevelLamp(this);
        levelTexts[index] = PlainLabel(QString(), this);
        grid->addWidget(lamps[index], row, 0);
        grid->addWidget(PlainLabel(QString::number(pin.number), this), row, 1, Qt::AlignRight);
        grid->addWidget(PlainLabel(QString::fromLatin1(pin.name), this), row, 2);
        grid->addWidget(PlainLabel(DirectionText(pin.direction), this), row, 3);
        grid->addWidget(levelTexts[index], row, 4);
    }
    // The empty row after the last pin takes the spare height, so the pin rows stay close together
    // when the box grows.
    grid->setRowStretch(static_cast<int>(ConnectorPins.size()) + 1, 1);
}

void ConnectorView::showLevels(PinLevels levels)
{
    for (std::size_t index = 0; index < ConnectorPins.size(); ++index) {
        const ConnectorPin& pin = ConnectorPins[index];
        // The level is looked up by pin number, while the lamp and text go by table index.
        const bool high = PinLevel(levels, pin.number);
        lamps[index]->setLit(high);
        levelTexts[index]->setText(LevelText(high));
        // The name is set again only when it differs, so a refresh that leaves this pin's level
        // alone gives screen readers no name change.
        const QString reading = PinReading(pin, high);
        if (lamps[index]->accessibleName() != reading)
            lamps[index]->setAccessibleName(reading);
    }
}
