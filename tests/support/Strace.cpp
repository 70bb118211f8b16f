// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Strace.h"

#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

// Prepares a run under strace and reads back what it wrote. With -ff each process gets a trace
// file of its own, the prefix followed by its process id, which is why TraceLines reads all the
// files of a folder. The prefix should therefore lie in a folder that holds nothing else.
QStringList StraceArguments(const QString& prefix, const QString& calls)
{
    QStringList arguments{"-ff", "-qq", "-y", "-o", prefix, "-e", "trace=" + calls};
    if (CanDropPrivileges())
        arguments += {"-u", "nobody"};
    return arguments;
}

void PassSanitizerOptions(QProcessEnvironment& environment)
{
    const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
    // Put last so that it overrides an earlier detect_leaks in the variable; leak detection does
    // not work in a process that is being traced.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":detect_leaks=0"));
    for (const char* name : {"LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));
}

QStringList TraceLines(const QString& folder)
{
    const QDir traces(folder);
    QStringList lines;
    for (const QString& name : traces.entryList(QDir::Files)) {
        QFile file(traces.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read the trace " + name.toStdString());
        // A trace ending in a line feed gives an empty last line, for which ParseTraceLine returns
        // nothing.
        for (const QByteArray& line : file.readAll().split('\n'))
            lines.append(QString::fromLocal8Bit(line));
    }
    return lines;
}

std::string Lines(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}
