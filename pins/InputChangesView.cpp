// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/InputChangesView.h"

#include "desktop/PinReading.h"
#include "desktop/ViewWidgets.h"
#include "pins/InputChangeCounts.h"

#include <QGridLayout>
#include <QPushButton>

namespace {
QString PinCaption(const PortPin& pin)
{
    return QStringLiteral("pin %1, %2").arg(QString::number(pin.number), LineText(pin));
}
} // namespace

InputChangesView::InputChangesView(QWidget* parent) : QGroupBox(QStringLiteral("Changes since reset"), parent)
{
    auto* grid = new QGridLayout(this);
    for (const PortPin& pin : PortPins()) {
        if (pin.role != PinRole::Input)
            continue;
        // Taken before the pin is added, so the first input gets row 0, and a pin's grid row is
        // also its index in inputPins and countTexts.
        const int row = static_cast<int>(inputPins.size());
        inputPins.push_back(pin.number);
        countTexts.push_back(PlainLabel(QString(), this));
        grid->addWidget(PlainLabel(PinCaption(pin), this), row, 0);
        grid->addWidget(countTexts.back(), row, 1, Qt::AlignRight);
    }
    resetButton = new QPushButton(QStringLiteral("R&eset counts"), this);
    // After the loop the size is the first row below the inputs: with five inputs in rows 0 to 4
    // the button stands in row 5, across both columns.
    grid->addWidget(resetButton, static_cast<int>(inputPins.size()), 0, 1, 2);
    // The empty row below the button takes all spare height, which keeps the rows above close
    // together.
    grid->setRowStretch(static_cast<int>(inputPins.size()) + 1, 1);
    connect(resetButton, &QPushButton::clicked, this, &InputChangesView::resetRequested);
}

void InputChangesView::showCounts(const InputChangeCounts& counts)
{
    for (std::size_t index = 0; index < inputPins.size(); ++index) {
        const int changes = counts.count(inputPins[index]);
        countTexts[index]->setText(QString::number(changes));
        // The label shows a bare number, so its accessible name adds the pin for a screen reader.
        countTexts[index]->setAccessibleName(PinCaption(PortPinNumbered(inputPins[index])) +
                                             QStringLiteral(": %1 changes").arg(changes));
    }
}
