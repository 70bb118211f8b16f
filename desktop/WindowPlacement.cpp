// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {
// The start of a span of `length` moved by the least into the one of `areaLength` at
// `areaStart`; the area's start where the span is the longer.
int FitSpan(int start, int length, int areaStart, int areaLength)
{
    const int lastStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(start, lastStart));
}

// The second window right of the main window, which moves left by the least that
// makes room for both (not past the area's left edge); tops level, the second moved up
// where only that makes it fit.
FramePair Across(const QRect& main, const QSize& size, const QRect& area, int gap)
{
    QRect moved = main;
    moved.moveLeft(FitSpan(main.left(), main.width() + gap + size.width(), area.left(), area.width()));
    const QPoint topLeft(moved.right() + 1 + gap, FitSpan(main.top(), size.height(), area.top(), area.height()));
    return {moved, QRect(topLeft, size)};
}

// The second window below the main window, which moves up by the least that makes
// room for both; left edges level, the second moved left where only that makes it fit.
FramePair Down(const QRect& main, const QSize& size, const QRect& area, int gap)
{
    QRect moved = main;
    moved.moveTop(FitSpan(main.top(), main.height() + gap + size.height(), area.top(), area.height()));
    const QPoint topLeft(FitSpan(main.left(), size.width(), area.left(), area.width()), moved.bottom() + 1 + gap);
    return {moved, QRect(topLeft, size)};
}

using Arrangement = FramePair (*)(const QRect&, const QSize&, const QRect&, int);
constexpr std::array<Arrangement, 2> Arrangements{Across, Down};

bool Fits(const FramePair& pair, const QRect& area)
{
    return area.contains(pair.main) && area.contains(pair.companion) && !pair.main.intersects(pair.companion);
}

// The room that an arrangement leaves the second window with the main window at the
// area's edge.
QSize RoomBeside(Arrangement arrangement, const QRect& main, const QRect& area, int gap)
{
    if (arrangement == Across)
        return {area.width() - main.width() - gap, area.height()};
    return {area.width(), area.height() - main.height() - gap};
}

int ShownArea(const FramePair& pair)
{
    return pair.companion.width() * pair.companion.height();
}

// The arrangement with the second window shrunk to the room beside the main window
// that shows the more of it; none where neither room holds its least size.
std::optional<FramePair> ShrunkBeside(const QRect& main, const CompanionSize& size, const QRect& area, int gap)
{
    std::optional<FramePair> best;
    for (const Arrangement arrangement : Arrangements) {
        const QSize shown = ScrolledSize(size.natural, RoomBeside(arrangement, main, area, gap), size.scrollBar);
        if (shown.width() < size.least.width() || shown.height() < size.least.height())
            continue;
        const FramePair pair = arrangement(main, shown, area, gap);
        if (Fits(pair, area) && (!best || ShownArea(pair) > ShownArea(*best)))
            best = pair;
    }
    return best;
}
} // namespace

QSize ScrolledSize(const QSize& natural, const QSize& room, int scrollBar)
{
    // A side that is cut is the room's whatever it gains: a bar along the bottom of a
    // content too wide may make it too tall too, but its height is then the room's.
    QSize needed = natural;
    if (needed.width() > room.width())
        needed.rheight() += scrollBar;
    else if (needed.height() > room.height())
        needed.rwidth() += scrollBar;
    return needed.boundedTo(room);
}

QRect FitInside(const QRect& frame, const QRect& area)
{
    return QRect(QPoint(FitSpan(frame.left(), frame.width(), area.left(), area.width()),
                        FitSpan(frame.top(), frame.height(), area.top(), area.height())),
                 frame.size());
}

FramePair CompanionPlacement(const QRect& mainFrame, const CompanionSize& size, const QRect& area, int gap)
{
    for (const bool mainMayMove : {false, true}) {
        for (const Arrangement arrangement : Arrangements) {
            const FramePair pair = arrangement(mainFrame, size.natural, area, gap);
            if (Fits(pair, area) && (mainMayMove || pair.main == mainFrame))
                return pair;
        }
    }
    if (const auto shrunk = ShrunkBeside(mainFrame, size, area, gap))
        return *shrunk;
    const QRect right(QPoint(mainFrame.right() + 1 + gap, mainFrame.top()), size.natural.boundedTo(area.size()));
    return {mainFrame, FitInside(right, area)};
}
