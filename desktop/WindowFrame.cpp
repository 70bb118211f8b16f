// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowFrame.h"

#include "desktop/WindowPlacement.h"
#include "desktop/X11FrameExtents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {
bool IsOnScreen(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// Screen pixels in the window's pixels, rounded up: a frame reckoned a little too wide
// still fits where it is placed.
int WindowPixels(int screenPixels, qreal ratio)
{
    return static_cast<int>(std::ceil(screenPixels / ratio - 1e-6));
}

QMargins InWindowPixels(const QMargins& screen, qreal ratio)
{
    return QMargins(WindowPixels(screen.left(), ratio), WindowPixels(screen.top(), ratio),
                    WindowPixels(screen.right(), ratio), WindowPixels(screen.bottom(), ratio));
}

QMargins FrameMargins(QWidget& window)
{
    if (IsOnScreen(window))
        return window.windowHandle()->frameMargins();
    window.winId();
    QWindow& native = *window.windowHandle();
    if (const auto extents = X11FrameExtents(native))
        return InWindowPixels(*extents, native.devicePixelRatio());
    return native.frameMargins();
}

// Waits for the window's next exposure, when the window manager has framed it, and
// then brings the frame inside the available area if it lies outside. Deletes itself.
class FrameCheck : public QObject {
public:
    explicit FrameCheck(QWidget& window) : QObject(window.windowHandle()), window(&window)
    {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && window && IsOnScreen(*window)) {
            WindowFrame frame(*window);
            const QRect inside = FitInside(frame.rect(), frame.availableArea());
            if (inside != frame.rect())
                frame.moveTo(inside.topLeft());
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window;
};
} // namespace

WindowFrame::WindowFrame(QWidget& window) : window(window), margins(FrameMargins(window)) {}

QRect WindowFrame::rect() const
{
    return window.geometry().marginsAdded(margins);
}

QRect WindowFrame::availableArea() const
{
    const QScreen* screen = window.screen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    // At a fractional scale a frame that ends on the area's last pixel can end one screen
    // pixel past it once its parts are rounded to the screen's pixels: one pixel short.
    const qreal ratio = screen->devicePixelRatio();
    return ratio == std::floor(ratio) ? area : area.adjusted(0, 0, -1, -1);
}

void WindowFrame::moveTo(const QPoint& topLeft)
{
    // By the client area: before the window is mapped, Qt knows no frame on X11 and
    // would put the client area where the frame should go.
    window.setGeometry(QRect(topLeft + QPoint(margins.left(), margins.top()), window.size()));
    if (!IsOnScreen(window))
        new FrameCheck(window);
}
