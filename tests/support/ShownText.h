// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>

// Text as it shows in a picture of it: the background, the colour that most of its
// pixels have; the ink, the pixel that stands out from it the most (where the text's
// ink lies whole, not blended into the background at a glyph's edge); and the contrast
// of the two. A picture of one colour has that colour for both, at a contrast of 1.
struct ShownText {
    QColor background;
    QColor ink;
    double contrast;

    // Whether the ink is the lighter of the two: light text on a dark background.
    bool lightOnDark() const;
};

ShownText ShownTextIn(const QImage& picture);
