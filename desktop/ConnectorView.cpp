// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ConnectorView.h"

#include "desktop/ConnectorAccessibility.h"
#include "desktop/LevelLamp.h"
#include "desktop/PinReading.h"
#include "desktop/ViewWidgets.h"

#include <QGridLayout>
#include <QLabel>

// Builds the table once, then showLevels() only updates its lamps, level texts and accessible
// names. Both walk SignalPins() in the same order, so that an index means the same pin in the
// list, in lamps and in levelTexts.
ConnectorView::ConnectorView(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    InstallConnectorAccessibility();
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(1);
    const QString headings[] = {QString(), QStringLiteral("Pin"), QStringLiteral("Line"), QStringLiteral("Dir"),
                                QStringLiteral("Level")};
    for (int column = 0; column < 5; ++column)
        grid->addWidget(PlainLabel(headings[column], this), 0, column);
    const std::vector<PortPin> pins = SignalPins();
    for (const PortPin& pin : pins) {
        lamps.push_back(new LevelLamp(this));
        levelTexts.push_back(PlainLabel(QString(), this));
        // The pin number is also the grid row: pin 1 comes right below the headings in row 0.
        grid->addWidget(lamps.back(), pin.number, 0);
        grid->addWidget(PlainLabel(QString::number(pin.number), this), pin.number, 1, Qt::AlignRight);
        grid->addWidget(PlainLabel(LineText(pin), this), pin.number, 2);
        grid->addWidget(PlainLabel(RoleText(pin.role), this), pin.number, 3);
        grid->addWidget(levelTexts.back(), pin.number, 4);
    }
    // The empty row after the last pin, row 18 for 17 pins, takes all spare height and keeps the
    // table's rows together at the top.
    grid->setRowStretch(static_cast<int>(pins.size()) + 1, 1);
}

void ConnectorView::showLevels(PortLevels levels)
{
    const std::vector<PortPin> pins = SignalPins();
    for (std::size_t index = 0; index < pins.size(); ++index) {
        const bool high = LevelOfPin(levels, pins[index].number);
        lamps[index]->setLit(high);
        levelTexts[index]->setText(LevelText(high));
        const QString reading = PinReading(pins[index], high);
        // Set only when the reading differs, so that screen readers are not told of a name change
        // when the level stayed the same.
        if (lamps[index]->accessibleName() != reading)
            lamps[index]->setAccessibleName(reading);
    }
}
