// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether Qt has a window system to start on: a platform named in QT_QPA_PLATFORM
// (offscreen, xcb, wayland, ...), or else a display in DISPLAY or WAYLAND_DISPLAY for
// the platform Qt picks by itself. Where there is none, Qt would print a screenful of
// plugin advice and abort; instead this says in one line on standard error that the
// program needs a graphical desktop, and answers false. Call it before the
// QApplication is made.
bool FindGraphicalDesktop(const char* program);
