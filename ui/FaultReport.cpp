// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FaultReport.h"

#include "hardware/Fault.h"
#include "ui/MessageBoxes.h"

#include <QGuiApplication>

// Shows a caught exception in an error box, adding the details as a second text when it is a
// Fault.
QString ReportedMessage(const QString& message)
{
    // Compared by character code: "Ready" and "Ready?" gain a stop, "Ready." and "Ready!" do not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ReportFault(const std::exception& fault)
{
    const auto* detailed = dynamic_cast<const Fault*>(&fault);
    ShowErrorBox(QGuiApplication::applicationDisplayName(), ReportedMessage(QString::fromUtf8(fault.what())),
                 detailed ? QString::fromStdString(detailed->details()) : QString());
}
