// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/TraceFile.h"

#include "hardware/Fault.h"
#include "sim/ReplaceFile.h"
#include "sim/TraceFileDialog.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace {
// Gets a file name for a trace, from an installed asker or else from a save dialog, and writes the
// trace text there, turning a write error into a Fault. The asker is one variable for the whole
// program, so a new one holds until SetTraceFileAsker is called again.
TraceFileAsker traceFileAsker;

[[noreturn]] void CannotWrite(const QString& path, const QString& reason)
{
    throw Fault(QStringLiteral("Cannot write the trace to %1: %2").arg(path, reason).toStdString());
}
} // namespace

QString AskTraceFileName(QWidget* parent)
{
    if (traceFileAsker)
        return traceFileAsker(parent);
    TraceFileDialog dialog(parent, QStringLiteral("Save trace"),
                           QDir::home().filePath(QStringLiteral("velmora-trace.vcd")),
                           QStringLiteral("Value change dumps (*.vcd);;All files (*)"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.chosenPath();
}

TraceFileAsker SetTraceFileAsker(TraceFileAsker asker)
{
    return std::exchange(traceFileAsker, std::move(asker));
}

void SaveTraceFile(const QString& path, const std::string& text)
{
    // An error_code converts to true when its value is not zero, so a write without error falls
    // through and returns.
    if (const std::error_code error = ReplaceFile(QFile::encodeName(path).toStdString(), text))
        CannotWrite(path, QString::fromLocal8Bit(error.message()));
}
