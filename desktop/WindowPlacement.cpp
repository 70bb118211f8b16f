// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowPlacement.h"

#include <algorithm>

namespace {
// The start of a span of `length` moved by the least into the one of `areaLength` at
// `areaStart`; the area's start where the span is the longer.
int FitSpan(int start, int length, int areaStart, int areaLength)
{
    const int lastStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, lastStart));
}
} // namespace

QRect FitInside(const QRect& frame, const QRect& area)
{
    return QRect(QPoint(FitSpan(frame.left(), frame.width(), area.left(), area.width()),
                        FitSpan(frame.top(), frame.height(), area.top(), area.height())),
                 frame.size());
}

QRect CompanionFrame(const QRect& mainFrame, const QSize& frameSize, const QRect& area, int gap)
{
    const QRect right(QPoint(mainFrame.right() + 1 + gap, mainFrame.top()), frameSize);
    const QRect fittedRight = FitInside(right, area);
    if (fittedRight.left() == right.left() && area.contains(fittedRight))
        return fittedRight;
    const QRect below(QPoint(mainFrame.left(), mainFrame.bottom() + 1 + gap), frameSize);
    const QRect fittedBelow = FitInside(below, area);
    if (fittedBelow.top() == below.top() && area.contains(fittedBelow))
        return fittedBelow;
    return fittedRight;
}
