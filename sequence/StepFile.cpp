// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/StepFile.h"

#include "sequence/RegularFile.h"
#include "sequence/SequenceFaults.h"

#include <QByteArray>

#include <sys/stat.h>

namespace {
// Only a regular file has an end that a read reaches: a FIFO or a device could block
// the start for ever or never end, and opening some devices acts on them (a tape
// rewinds, a watchdog starts). So such a file is refused before it is opened, and
// again after, in case the name was switched in between.
bool NamesRegularFile(const QByteArray& path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}
} // namespace

bool StepFileExists(const QString& name)
{
    struct stat info {};
    return ::stat(name.toLocal8Bit().constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

StepTextList LoadStepFile(const QString& name)
{
    const auto refused = [&name] { return FileOpenFault(name.toStdString()); };
    const QByteArray path = name.toLocal8Bit();
    if (!NamesRegularFile(path))
        throw refused();
    const RegularFile file(path);
    const std::optional<qsizetype> size = file.size();
    if (!size)
        throw refused();
    std::optional<QByteArray> bytes = file.readToEnd(*size);
    if (!bytes)
        throw refused();
    return StepTextList(std::move(*bytes));
}
