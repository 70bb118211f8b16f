// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/ChainView.h"

#include "desktop/ViewWidgets.h"
#include "device/ShiftChainModel.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>

// The three value labels start out empty and stay so until the first showChain().
ChainView::ChainView(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
    auto* form = new QFormLayout(this);
    shiftRegisterText = PlainLabel(QString(), this);
    latchText = PlainLabel(QString(), this);
    finalText = PlainLabel(QString(), this);
    // Fixed-width digits keep their places as the bytes change, so register and latch can be
    // compared bit by bit; the final line shows words and keeps the default font.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    shiftRegisterText->setFont(fixed);
    latchText->setFont(fixed);
    form->addRow(QStringLiteral("Shift register:"), shiftRegisterText);
    form->addRow(QStringLiteral("Latch:"), latchText);
    form->addRow(QStringLiteral("Final line:"), finalText);
}

// Copies the chain's state into the labels and keeps no reference to it, so it must be called
// again after each change.
void ChainView::showChain(const ShiftChainModel& chain)
{
    shiftRegisterText->setText(ByteText(chain.shiftRegister()));
    latchText->setText(ByteText(chain.latch()));
    finalText->setText(chain.outputEnabled() ? QStringLiteral("high: outputs on") : QStringLiteral("low: outputs off"));
}
