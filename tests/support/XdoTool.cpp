// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/XdoTool.h"

#include "tests/support/Polling.h"

#include <QProcess>

#include <stdexcept>

namespace {
// Runs xdotool as a child process and turns its output into strings and window lists. FindWindows
// builds a search command and splits the answer into lines, and both waits poll it until their
// condition holds or their bound passes. Each poll blocks for the whole xdotool call, which may
// last up to this limit.
constexpr int CallBoundMs = 10000;
} // namespace

QString Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // False also when the program could not be started, so a missing xdotool ends up in this
    // branch too.
    if (!xdotool.waitForFinished(CallBoundMs)) {
        xdotool.kill();
        xdotool.waitForFinished();
        throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() + " did not end");
    }
    const QString printed = QString::fromLocal8Bit(xdotool.readAllStandardOutput());
    // search ends with status 1 when it finds nothing.
    const bool searched = arguments.value(0) == QStringLiteral("search");
    // Status 1 passes for a search only, so no match becomes an empty list, which WaitForNoWindow
    // relies on.
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() > (searched ? 1 : 0))
        throw std::runtime_error("xdotool " + arguments.join(' ').toStdString() + " failed: "
                                 + xdotool.readAllStandardError().toStdString());
    return printed;
}

QStringList FindWindows(const QString& name, bool visibleOnly)
{
    QStringList arguments{QStringLiteral("search")};
    if (visibleOnly)
        arguments << QStringLiteral("--onlyvisible");
    arguments << QStringLiteral("--name") << name;
    return Xdotool(arguments).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString WaitForWindow(const QString& name, std::chrono::milliseconds bound)
{
    QStringList found;
    // The assignment keeps the last list polled, so first() below has an element.
    if (!WaitUntil([&] { return !(found = FindWindows(name, true)).isEmpty(); }, bound))
        throw std::runtime_error("no window " + name.toStdString() + " came up");
    return found.first();
}

bool WaitForNoWindow(const QString& name, std::chrono::milliseconds bound)
{
    return WaitUntil([&] { return FindWindows(name, false).isEmpty(); }, bound);
}
