// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>

#include <optional>

class QWindow;

// The frame that the X window manager puts around a top-level window: its left, top,
// right and bottom widths in the screen's own pixels, as _NET_FRAME_EXTENTS tells them.
// A window that has not been mapped has none yet: the manager is asked what they
// would be (_NET_REQUEST_FRAME_EXTENTS, which it answers before a window is mapped)
// and its answer awaited for a moment. Empty where the program is not on X11, where
// the manager offers no answer, or where it has not answered in time. Makes the
// window's native window.
std::optional<QMargins> X11FrameExtents(QWindow& window);
