// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <optional>

// Where the picture's opaque pixels stand, colour for colour, in the rendered image
// (the first such place, row by row); nothing when it is not there.
std::optional<QPoint> FindPicture(const QImage& rendered, const QImage& picture);

// The widget as it paints itself, at one image pixel per widget pixel.
QImage Rendered(QWidget& widget);

// The bounds of the pixels outside `except` that lean towards the colour: where text
// drawn in a colour no other part of the widget uses stands.
QRect InkBounds(const QImage& rendered, const QColor& ink, const QRect& except = QRect());
