// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

// A program started under strace (see StraceArguments) with the arguments given, in a
// working folder and an environment of the test's making: the calls named of each of
// its processes go into the trace folder, its output into the file
// <traceFolder>.output beside it. Nothing of it outlives the object: whatever of the
// trace still runs at the end is killed.
class TracedProgram {
public:
    TracedProgram(const QString& program, const QString& workDir, const QProcessEnvironment& environment,
                  const QString& traceFolder, const QString& calls, const QStringList& arguments = {});
    ~TracedProgram();
    TracedProgram(const TracedProgram&) = delete;
    TracedProgram& operator=(const TracedProgram&) = delete;

    // Whether the program still runs.
    bool programRunning() const;
    // Waits for the program to end; whether it did within the bound.
    bool waitForProgramEnd(std::chrono::milliseconds bound) const;
    // Waits for every process of the trace to end (the program and whatever it
    // started, which strace follows); kills those still running after the bound and
    // returns the command lines of the processes among them (the ended program's own
    // threads, which may still be on their way out, are not a process left behind).
    QStringList endLeftBehind(std::chrono::milliseconds bound);
    // The lines of the trace, every process's.
    QStringList traceLines() const;
    // What the program wrote to standard output and standard error.
    QString output() const;

private:
    QStringList tracedRunning() const;
    void killTraced() const;
    QString outputFile() const;

    QString traceFolder;
    QProcess strace;
    qint64 program = 0; // the program's own process, strace's child
};
