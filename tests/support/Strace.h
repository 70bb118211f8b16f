// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <string>

// Running a program under strace, the way the tests that watch a program from outside
// do it.

// strace's arguments before the program's: every process traced into a file of its
// own, <prefix>.<pid>, file descriptors shown with their paths, only the calls named
// (comma-separated); the program run as nobody where this process is root, so that it
// drives no port of the machine.
QStringList StraceArguments(const QString& prefix, const QString& calls);

// Hands this process's sanitizer options on to a program under strace, with the leak
// check off: it stops the program's threads with ptrace, which strace holds.
void PassSanitizerOptions(QProcessEnvironment& environment);

// The lines of every trace file in the folder.
QStringList TraceLines(const QString& folder);

// The lines as one text, a line a line: how a check shows what it found.
std::string Lines(const QStringList& lines);
