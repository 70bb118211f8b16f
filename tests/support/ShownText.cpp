// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ShownText.h"

#include "desktop/Contrast.h"

#include <QHash>

#include <algorithm>

namespace {
// Finds text by its pixels alone: the commonest colour is taken as the background, then each pixel
// is compared with it, and the one of highest contrast is the ink. Alpha is masked off in the
// count, so it does not split a colour in two. The picture must have at least one pixel, since the
// commonest colour is read from that count.
QRgb CommonestColour(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y) & RGB_MASK];
    return std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}
} // namespace

bool ShownText::lightOnDark() const
{
    // The lighter colour is the one further from black.
    return ContrastRatio(ink, Qt::black) > ContrastRatio(background, Qt::black);
}

ShownText ShownTextIn(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QColor background(CommonestColour(pixels));
    ShownText shown{background, background, 1.0};
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QColor pixel(pixels.pixel(x, y));
            const double contrast = ContrastRatio(background, pixel);
            // Strictly greater, so of several equal pixels the first in reading order stays, and a
            // picture of one colour keeps the starting contrast of 1.
            if (contrast > shown.contrast)
                shown = {background, pixel, contrast};
        }
    return shown;
}
