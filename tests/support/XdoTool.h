// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

// Finds and drives windows on the X display named by DISPLAY through xdotool, as a
// user would: every call bounded in time, and a failure of xdotool thrown as a
// std::runtime_error.

// Runs xdotool with the arguments and returns what it printed.
QString Xdotool(const QStringList& arguments);

// The windows whose name matches the regular expression, as xdotool search takes it
// ("^Save trace$"); with visibleOnly the mapped ones alone, else every window that
// still exists.
QStringList FindWindows(const QString& name, bool visibleOnly);

// Waits until a window of that name is visible and returns it; throws after the bound.
QString WaitForWindow(const QString& name, std::chrono::milliseconds bound);

// Waits until no window of that name exists any more; whether that came within the bound.
bool WaitForNoWindow(const QString& name, std::chrono::milliseconds bound);
