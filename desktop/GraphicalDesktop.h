// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readies a window program of ours for its QApplication. Where Qt has no window system
// to start on (no platform named in QT_QPA_PLATFORM, no display in DISPLAY or
// WAYLAND_DISPLAY for the platform Qt picks by itself), Qt would print a screenful of
// plugin advice and abort; instead this says in one line on standard error that the
// program needs a graphical desktop, and answers false. Else it keeps libdbus from
// autolaunching a session bus (SessionBus.h) and Qt from making a runtime folder
// (RuntimeFolder.h), and answers true. Call it before the QApplication is made, while
// the program has one thread.
bool PrepareGraphicalDesktop(const char* program);
