// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PictureSearch.h"

#include <QPixmap>

#include <cstdlib>

namespace {
// Finds things in rendered images by comparing pixels. FindPicture tries a picture at each place
// where it fits and leaves the comparison to this function, which skips fully transparent picture
// pixels and otherwise compares red, green and blue without alpha. InkBounds instead gathers the
// pixels that lean towards a colour. Nothing here checks bounds, so the caller must keep the
// picture inside the image.
bool PictureAt(const QImage& rendered, const QImage& picture, const QPoint& at)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            if ((rendered.pixel(at.x() + x, at.y() + y) & RGB_MASK) != (pixel & RGB_MASK))
                return false;
        }
    return true;
}

// Whether every channel of the pixel stands clearly off its grey level on the side
// where the ink colour's channel stands.
bool LeansTowards(QRgb pixel, const QColor& ink)
{
    // For a red ink (255, 0, 0) the pixel (200, 80, 80) has grey 120 and stands 80, 40 and 40 off
    // it, so it counts; (140, 120, 120) has grey 126 and red only 14 above, so it does not.
    const int grey = (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3;
    const int channels[3][2] = {{qRed(pixel), ink.red()}, {qGreen(pixel), ink.green()}, {qBlue(pixel), ink.blue()}};
    for (const auto& [value, target] : channels) {
        // An ink with all channels above 127, or none, matches nothing: three values cannot all
        // stand 20 to one side of their mean.
        const int towards = target > 127 ? value - grey : grey - value;
        if (towards < 20)
            return false;
    }
    return true;
}
} // namespace

std::optional<QPoint> FindPicture(const QImage& rendered, const QImage& picture)
{
    const QImage haystack = rendered.convertToFormat(QImage::Format_ARGB32);
    const QImage needle = picture.convertToFormat(QImage::Format_ARGB32);
    // A picture larger than the image gets no pass through the loops, and the result is empty.
    for (int top = 0; top + needle.height() <= haystack.height(); ++top)
        for (int left = 0; left + needle.width() <= haystack.width(); ++left)
            if (PictureAt(haystack, needle, QPoint(left, top)))
                return QPoint(left, top);
    return std::nullopt;
}

QImage Rendered(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QRect InkBounds(const QImage& rendered, const QColor& ink, const QRect& except)
{
    // Starts null, and uniting a null rectangle with a pixel gives that pixel; without any ink it
    // is returned null.
    QRect bounds;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            if (!except.contains(x, y) && LeansTowards(rendered.pixel(x, y), ink))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}
