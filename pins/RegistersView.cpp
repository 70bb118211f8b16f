// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/RegistersView.h"

#include "desktop/ViewWidgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

// Shows register bytes and passes on a data byte that the user enters. Readings come in through
// showRegisters, and entries go out through dataEntered, which the data box's valueChanged drives.
// The two directions must stay apart, or a reading would come back as an entry.
RegistersView::RegistersView(QWidget* parent) : QGroupBox(QStringLiteral("Registers"), parent)
{
    dataBox = new HexByteBox(this);
    // Typed digits are written once taken, not one at a time on their way.
    dataBox->setKeyboardTracking(false);
    dataBits = PlainLabel(QString(), this);
    statusText = PlainLabel(QString(), this);
    controlText = PlainLabel(QString(), this);
    auto* data = new QHBoxLayout;
    data->addWidget(dataBox);
    data->addWidget(dataBits, 1);
    auto* form = new QFormLayout(this);
    auto* dataLabel = new QLabel(QStringLiteral("&Data:"), this);
    dataLabel->setBuddy(dataBox);
    form->addRow(dataLabel, data);
    form->addRow(QStringLiteral("Status:"), statusText);
    form->addRow(QStringLiteral("Control:"), controlText);
    connect(dataBox, &QSpinBox::valueChanged, this,
            [this](int value) { emit dataEntered(static_cast<std::uint8_t>(value)); });
}

void RegistersView::showRegisters(const RegisterBytes& bytes)
{
    // Text still being typed is left alone; the labels below follow the reading all the same.
    if (dataBox->value() != bytes.data && !dataBox->holdsTypedText()) {
        // Without the blocker, setValue would emit valueChanged, and the byte just read would go
        // out as dataEntered.
        const QSignalBlocker quiet(dataBox);
        dataBox->setValue(bytes.data);
    }
    dataBits->setText(BitsText(bytes.data));
    statusText->setText(ByteText(bytes.status));
    controlText->setText(ByteText(bytes.control));
}
