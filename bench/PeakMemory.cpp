// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PeakMemory.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QProcess>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {
long long ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/statm");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// From here on the peak resident set (VmHWM) counts from what the process holds now.
void ResetPeakResidentBytes()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1 || !clearRefs.flush())
        throw std::runtime_error("cannot reset the peak resident set in /proc/self/clear_refs");
}

// The peak resident set since the last reset. Not getrusage's ru_maxrss: it keeps the
// peak of the parent across fork and exec, so in the copy it would show the
// benchmark's own memory wherever that is the larger.
long long PeakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read /proc/self/status");
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    throw std::runtime_error("no VmHWM in /proc/self/status");
}
} // namespace

int PrintPeakOf(const std::function<void()>& work)
{
    ResetPeakResidentBytes();
    const long long before = ResidentBytes();
    work();
    std::printf("%lld\n", PeakResidentBytes() - before);
    return 0;
}

long long PeakInFreshCopy(const QStringList& arguments)
{
    QProcess copy;
    copy.start(QCoreApplication::applicationFilePath(), arguments);
    if (!copy.waitForFinished(600000) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        throw std::runtime_error("the measuring copy failed");
    return copy.readAllStandardOutput().trimmed().toLongLong();
}
