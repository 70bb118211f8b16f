// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>

#include <chrono>
#include <string>

// An X server of the test's own: Xvfb on a display number drawn at random, which it
// names on a pipe once it takes connections (-displayfd); a number in use is drawn
// again, so that tests side by side never share one. The server does not reset when
// its last client leaves (a client connecting meanwhile would find no server). No TCP and no cookie: any local user may connect, the user
// nobody that a test under root runs its program as included. Ended with the object.
class VirtualDisplay {
public:
    // Starts the server; throws a std::runtime_error when it is not up within the bound.
    explicit VirtualDisplay(std::chrono::milliseconds bound);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The value for DISPLAY: ":N".
    QString name() const { return display; }
    // What the server has printed since it was last asked.
    QString printed() { return QString::fromLocal8Bit(server.readAll()); }

private:
    // Starts the server on the number; the number as the server told it once it takes
    // connections, or empty when it ended first (the number was in use) or the
    // deadline passed.
    std::string startServer(int number, std::chrono::steady_clock::time_point deadline);

    QProcess server;
    QString display;
};
