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

// The size of a scrolling content of that natural size in the room: cut to the room,
// and where a side is cut, a scroll bar comes in along it and the content needs
// scrollBar pixels more the other way, as far as the room goes.
QSize ScrolledSize(const QSize& natural, const QSize& room, int scrollBar);

// A main window's frame and the frame of a second window that belongs to it.
struct FramePair {
    QRect main;
    QRect companion;
};

// What a second window needs: its frame's size with its content at its natural size,
// the least frame it can be shrunk to (its content then scrolls), and the width of a
// scroll bar, which the content gains in the other direction where it is shrunk.
struct CompanionSize {
    QSize natural;
    QSize least;
    int scrollBar = 0;
};

// Where a second window's frame goes beside the main window's, `gap` pixels apart,
// both inside the area and apart from each other. In the first of these that fits:
// - at its natural size, the main window where it stands: right of it, tops level
//   (the second moved up where only that makes it fit); else below it, left edges
//   level (moved left where only that makes it fit);
// - at its natural size, right of or else below the main window moved left or up by
//   the least that makes room;
// - shrunk to the room right of or below the main window moved to the area's left or
//   top edge, whichever shows the more of it, never below its least size.
// Where none fits (an area hardly larger than the main window), the main window stays
// and the second goes right of it, as large as the area allows, moved by the least
// that brings it inside.
FramePair CompanionPlacement(const QRect& mainFrame, const CompanionSize& size, const QRect& area, int gap);
