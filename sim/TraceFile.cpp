#include "sim/TraceFile.h"

#include "hardware/Fault.h"

#include <QDir>
#include <QFileDialog>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        CannotWrite(path, file.errorString());
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.commit())
        CannotWrite(path, file.errorString());
}
