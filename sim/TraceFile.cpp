#include "sim/TraceFile.h"

#include "hardware/Fault.h"
#include "sim/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <utility>

namespace {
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
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save trace"),
                                        QDir::home().filePath(QStringLiteral("velmora-trace.vcd")),
                                        QStringLiteral("Value change dumps (*.vcd);;All files (*)"));
}

TraceFileAsker SetTraceFileAsker(TraceFileAsker asker)
{
    return std::exchange(traceFileAsker, std::move(asker));
}

void SaveTraceFile(const QString& path, const std::string& text)
{
    if (const std::error_code error = ReplaceFile(QFile::encodeName(path).toStdString(), text))
        CannotWrite(path, QString::fromLocal8Bit(error.message()));
}
