// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins/LoopbackView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a group box that asks for a loopback check and shows its text, without touching the port
// itself. A click on the check button only goes out as checkRequested; whoever runs the check
// hands the text back through showReport(). Copying starts disabled and takes what the report box
// holds at the time of the click.
LoopbackView::LoopbackView(QWidget* parent) : QGroupBox(QStringLiteral("Loopback plug"), parent)
{
    checkButton = new QPushButton(QStringLiteral("&Check with a loopback plug"), this);
    report = new QPlainTextEdit(this);
    report->setReadOnly(true);
    report->setTabChangesFocus(true);
    report->setAccessibleName(QStringLiteral("Loopback report"));
    report->setPlaceholderText(QStringLiteral("Put a loopback plug on the port and check it."));
    copyButton = new QPushButton(QStringLiteral("Cop&y report"), this);
    copyButton->setEnabled(false);
    auto* column = new QVBoxLayout(this);
    column->addWidget(checkButton);
    column->addWidget(report, 1);
    column->addWidget(copyButton);
    connect(checkButton, &QPushButton::clicked, this, &LoopbackView::checkRequested);
    connect(copyButton, &QPushButton::clicked, this, &LoopbackView::copyReport);
}

void LoopbackView::showReport(const QString& text)
{
    report->setPlainText(text);
    // An empty text clears the report and disables copying again.
    copyButton->setEnabled(!text.isEmpty());
}

void LoopbackView::copyReport()
{
    QGuiApplication::clipboard()->setText(report->toPlainText());
}
