// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Where top-level windows go, reckoned on their frames (the window with the title bar
// and borders that the window manager adds) inside the screen's available area.
// QRect's right() and bottom() are the last pixel inside.

// The frame moved by the least that brings it inside the area. A frame larger than the
// area keeps its left or top edge on the area's, so that its title bar stays on the
// screen.
QRect FitInside(const QRect& frame, const QRect& area);

// Where a second window's frame of the given size goes beside the main window's frame,
// `gap` pixels apart: right of it, tops level (moved up where only that makes it fit);
// else below it, left edges level (moved left where only that makes it fit); else over
// the main window's right part: the place right of it moved left and up by the least
// that fits. Always inside the area, as FitInside places a frame.
QRect CompanionFrame(const QRect& mainFrame, const QSize& frameSize, const QRect& area, int gap);
