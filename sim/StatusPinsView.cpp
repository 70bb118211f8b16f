// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/StatusPinsView.h"

#include "desktop/ViewWidgets.h"
#include "device/SimulatedProgrammer.h"

#include <QFormLayout>
#include <QLabel>

StatusPinsView::StatusPinsView(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    auto* form = new QFormLayout(this);
    presentedByte = new HexByteBox(this);
    presentingText = PlainLabel(QString(), this);
    statusText = PlainLabel(QString(), this);
    form->addRow(QStringLiteral("Presented byte:"), presentedByte);
    form->addRow(QStringLiteral("On pins 13 12 11 10:"), presentingText);
    form->addRow(QStringLiteral("Status register reads:"), statusText);
    // valueChanged comes for a value set by code as well as for one the user enters, so a setValue
    // in showState also ends in presentedByteChanged.
    connect(presentedByte, &QSpinBox::valueChanged, this,
            [this](int value) { emit presentedByteChanged(static_cast<std::uint8_t>(value)); });
}

void StatusPinsView::showState(const SimulatedProgrammer& programmer)
{
    // Touched only on a difference, so a refresh that brings no new byte leaves the field as the
    // user has it.
    if (presentedByte->value() != programmer.presentedByte())
        presentedByte->setValue(programmer.presentedByte());
    const std::uint8_t nibble = programmer.presentedNibble();
    // Base 2, padded with zeros to four digits, so that each digit stands under its pin in the
    // row's label: a nibble of 5 gives 0101, and the text begins "5 = 0101 (".
    const QString bits = QStringLiteral("%1").arg(nibble, 4, 2, QLatin1Char('0'));
    presentingText->setText(QString::asprintf("%X = %s (", nibble, qPrintable(bits)) +
                            (programmer.initHigh() ? QStringLiteral("upper half, INIT high)")
                                                   : QStringLiteral("lower half, INIT low)")));
    statusText->setText(QString::asprintf("0x%02X", programmer.statusRegister()));
}
