// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// A top-level window's frame: the title bar and borders that the window manager draws
// around it. Known before the window first comes up, so that the window is placed by
// its frame before it is mapped, without a jump.
class WindowFrame {
public:
    // The frame's widths as the platform reports them once the window has been on the
    // screen; before, as the X window manager answers when asked (this makes the
    // window's native window), else as the platform guesses them (none on X11).
    explicit WindowFrame(QWidget& window);

    // Where the frame is, or where it comes up if the window is not shown.
    QRect rect() const;
    // The part of the window's screen that windows may use (at a fractional scale, one
    // pixel short on the right and at the bottom, which rounding may take).
    QRect availableArea() const;
    // Moves the window so that the frame's top-left corner lies at `topLeft`. Once the
    // window is next on the screen, a frame that then lies outside the available area
    // (its widths other than they were known here) is moved by the least that brings
    // it inside.
    void moveTo(const QPoint& topLeft);

private:
    QWidget& window;
    QMargins margins; // in the window's pixels
};
