// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/PatternsView.h"

#include "desktop/PinReading.h"
#include "pins/PortPins.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace {
using Kind = OutputPattern::Kind;

// Lets the user choose a pattern and passes on the wish to start or stop it, without putting
// anything on the port. The boxes carry the kind and the pin number as item data, from which
// chosen() builds an OutputPattern together with the rate. That object also tells kindChosen()
// which fields matter. The owner reports back through showRunning().
const struct {
    Kind kind;
    const char* caption;
} Patterns[] = {
    {Kind::AllLow, "All outputs low"},
    {Kind::AllHigh, "All outputs high"},
    {Kind::Alternating, "Data 55 / AA in turn"},
    {Kind::WalkingOne, "A one walking across D0 to D7"},
    {Kind::Blinking, "One output blinking"},
};
} // namespace

PatternsView::PatternsView(QWidget* parent) : QGroupBox(QStringLiteral("Patterns"), parent)
{
    kindBox = new QComboBox(this);
    for (const auto& pattern : Patterns)
        kindBox->addItem(QString::fromLatin1(pattern.caption), static_cast<int>(pattern.kind));
    pinBox = new QComboBox(this);
    // Inputs and grounds are left out because OutputPattern throws for them.
    for (const PortPin& pin : PortPins())
        if (pin.role == PinRole::Output)
            pinBox->addItem(QStringLiteral("pin %1, %2").arg(QString::number(pin.number), LineText(pin)), pin.number);
    rateBox = new QDoubleSpinBox(this);
    // The limits are those that OutputPattern checks, so the rate entered here is one it accepts.
    rateBox->setRange(OutputPattern::SlowestHertz, OutputPattern::FastestHertz);
    rateBox->setSingleStep(0.5);
    rateBox->setDecimals(1);
    rateBox->setValue(1.0);
    rateBox->setSuffix(QStringLiteral(" Hz"));
    startButton = new QPushButton(QStringLiteral("&Start"), this);
    stopButton = new QPushButton(QStringLiteral("S&top"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addWidget(stopButton);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("P&attern:"), kindBox);
    form->addRow(QStringLiteral("&Output:"), pinBox);
    form->addRow(QStringLiteral("&Rate:"), rateBox);
    form->addRow(buttons);
    // Connected only after the boxes are filled: the first addItem() changes the index, and
    // kindChosen() would then read fields not yet made.
    connect(kindBox, &QComboBox::currentIndexChanged, this, &PatternsView::kindChosen);
    connect(startButton, &QPushButton::clicked, this, &PatternsView::startRequested);
    connect(stopButton, &QPushButton::clicked, this, &PatternsView::stopRequested);
    kindChosen();
    showRunning(false);
}

OutputPattern PatternsView::chosen() const
{
    // The pin is passed for every kind, even while its box is disabled, since the constructor
    // checks it regardless.
    return OutputPattern(static_cast<Kind>(kindBox->currentData().toInt()), rateBox->value(),
                         pinBox->currentData().toInt());
}

void PatternsView::showRunning(bool running)
{
    stopButton->setEnabled(running);
}

void PatternsView::kindChosen()
{
    const OutputPattern pattern = chosen();
    // All low and all high need neither field, 55/AA and the walking one need the rate, blinking
    // needs both.
    pinBox->setEnabled(pattern.kind() == Kind::Blinking);
    rateBox->setEnabled(pattern.moves());
}
