// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TracedProgram.h"

#include "tests/support/Polling.h"
#include "tests/support/Strace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <stdexcept>

#include <signal.h>

namespace {
using namespace std::chrono_literals;

// Runs a program as the child of strace and finds out what it leaves running. The constructor
// starts strace and polls /proc until strace has a child, whose id programRunning and
// waitForProgramEnd then watch. Further processes are found through the trace folder, where each
// trace file is named after a process id, and are matched by state and tracer in /proc.
// endLeftBehind and the destructor kill by that list and then wait for strace itself.
const QString TracePrefix = QStringLiteral("trace");

QByteArray ProcFile(qint64 pid, const char* name)
{
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The process's state letter (Z once it has ended and is not yet waited for); empty
// when there is no such process.
QByteArray ProcessState(qint64 pid)
{
    const QByteArray stat = ProcFile(pid, "stat");
    // The name stands in parentheses and may hold blanks and parentheses of its own, so the last
    // one counts: in "42 (a) b) S 1" the state S is two characters after it.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return nameEnd < 0 ? QByteArray() : stat.mid(nameEnd + 2, 1);
}

// A zombie counts as ended: its entry in /proc stays until strace has waited for it.
bool Running(qint64 pid)
{
    const QByteArray state = ProcessState(pid);
    return !state.isEmpty() && state != "Z";
}

// 0 when the process is not traced, and also when its status cannot be read.
qint64 TracerOf(qint64 pid)
{
    static const QRegularExpression tracer(QStringLiteral(R"(\nTracerPid:\s*(\d+))"));
    return tracer.match(QString::fromLatin1(ProcFile(pid, "status"))).captured(1).toLongLong();
}

// Whether the id is a process's own and not that of one of its further threads.
bool LeadsItsProcess(qint64 pid)
{
    static const QRegularExpression group(QStringLiteral(R"((?:^|\n)Tgid:\s*(\d+))"));
    return group.match(QString::fromLatin1(ProcFile(pid, "status"))).captured(1).toLongLong() == pid;
}

QString CommandLine(qint64 pid)
{
    return QString::fromLocal8Bit(ProcFile(pid, "cmdline").replace('\0', ' ').trimmed());
}

// strace's one child: the program.
qint64 ChildOf(qint64 pid)
{
    // The file lists the child ids separated by blanks. No child, or more than one, converts to 0,
    // which the constructor's wait takes as not there yet.
    return ProcFile(pid, QStringLiteral("task/%1/children").arg(pid).toLatin1().constData()).trimmed().toLongLong();
}
} // namespace

TracedProgram::TracedProgram(const QString& programPath, const QString& workDir,
                             const QProcessEnvironment& environment, const QString& traceFolder,
                             const QString& calls, const QStringList& arguments)
    : traceFolder(traceFolder)
{
    const QString straceProgram = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (straceProgram.isEmpty())
        throw std::runtime_error("strace is not installed");
    if (!QDir().mkpath(traceFolder))
        throw std::runtime_error("cannot make the trace folder");
    strace.setProcessEnvironment(environment);
    strace.setWorkingDirectory(workDir);
    strace.setProcessChannelMode(QProcess::MergedChannels);
    // Written straight to a file, so the program never stalls on a full pipe that the test does
    // not read, and output() can look at it while the program runs.
    strace.setStandardOutputFile(outputFile());
    strace.setStandardInputFile(QProcess::nullDevice());
    strace.start(straceProgram,
                 StraceArguments(QDir(traceFolder).filePath(TracePrefix), calls) << programPath << arguments);
    // The condition stores the child's id as it polls, so program is set as soon as the wait
    // succeeds.
    if (!strace.waitForStarted() || !WaitUntil([this] { return (program = ChildOf(strace.processId())) != 0; }, 10s))
        throw std::runtime_error("strace did not start " + programPath.toStdString());
}

TracedProgram::~TracedProgram()
{
    // The traced processes go first: they are found by their tracer, which they lose once strace
    // is killed.
    killTraced();
    if (strace.state() != QProcess::NotRunning && !strace.waitForFinished(5000)) {
        strace.kill();
        strace.waitForFinished();
    }
}

bool TracedProgram::programRunning() const
{
    return Running(program);
}

bool TracedProgram::waitForProgramEnd(std::chrono::milliseconds bound) const
{
    return WaitUntil([this] { return !programRunning(); }, bound);
}

QStringList TracedProgram::endLeftBehind(std::chrono::milliseconds bound)
{
    // strace lasts as long as anything it follows, so its end within the bound means that nothing
    // was left behind.
    if (strace.state() == QProcess::NotRunning || strace.waitForFinished(static_cast<int>(bound.count())))
        return {};
    // The ended program's own threads may still be on their way out under strace;
    // what was left behind are processes.
    QStringList left;
    // Each entry begins with the id, as in "4711 sleep 60". The list is taken before the killing,
    // since the command line of a dead process can no longer be read.
    for (const QString& process : tracedRunning())
        if (LeadsItsProcess(process.section(QLatin1Char(' '), 0, 0).toLongLong()))
            left << process;
    killTraced();
    strace.waitForFinished(5000);
    return left;
}

// The processes of the trace that strace still follows: each has a trace file of its
// own, named by its process id.
QStringList TracedProgram::tracedRunning() const
{
    QStringList running;
    const QString prefix = TracePrefix + QLatin1Char('.');
    for (const QString& name : QDir(traceFolder).entryList({prefix + QLatin1Char('*')}, QDir::Files)) {
        // "trace.4711" gives 4711.
        const qint64 pid = name.mid(prefix.size()).toLongLong();
        if (Running(pid) && TracerOf(pid) == strace.processId())
            running << QStringLiteral("%1 %2").arg(pid).arg(CommandLine(pid));
    }
    return running;
}

void TracedProgram::killTraced() const
{
    for (const QString& process : tracedRunning())
        ::kill(static_cast<pid_t>(process.section(QLatin1Char(' '), 0, 0).toLongLong()), SIGKILL);
}

QStringList TracedProgram::traceLines() const
{
    return TraceLines(traceFolder);
}

QString TracedProgram::output() const
{
    QFile file(outputFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

QString TracedProgram::outputFile() const
{
    return traceFolder + QStringLiteral(".output");
}
