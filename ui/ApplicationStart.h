// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hardware/PortTable.h"

#include <functional>

class QApplication;

class TMain;

// Opens further windows beside the main window, before it is shown; they must not
// keep the program running once the main window has closed.
using BesideMainWindow = std::function<void(TMain& main)>;

// The application's title "Velmora", its version, desktop entry and icon (which
// every window shows as its own); Qt's dialogs, which keep no settings.
void PresentApplication();

// Runs the program on the bus installed for PortOut and PortIn: the presentation
// above, the main window with the rows of its port menu and then the hidden about box,
// any windows beside them, the main window's show starting the sequence, and the event
// loop until the main window has closed. Returns the loop's exit code.
int RunApplication(QApplication& application, const PortRows& rows = PortTable(), const BesideMainWindow& beside = {});
