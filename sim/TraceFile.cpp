#include "TraceFile.h"

#include "Fault.h"
#include "ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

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

void SetTraceFileAsker(TraceFileAsker asker)
{
    traceFileAsker = std::move(asker);
}

void SaveTraceFile(const QString& path, const std::string& text)
{
    if (const std::error_code error = ReplaceFile(QFile::encodeName(path).toStdString(), text))
        CannotWrite(path, QString::fromLocal8Bit(error.message()));
}
