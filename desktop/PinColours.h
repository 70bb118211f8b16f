// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pins/PortPins.h"

#include <QColor>

class QPalette;

// The colour of a line that is high, in the lamps and in the connector's picture.
QColor LitColour();

// How a pin of the connector's picture is painted: its fill, the number on it, and its
// outline. A high pin is lit, a low one takes the palette's base colour and a ground pin
// a grey between the base and the text; the number is black or white, whichever stands
// out more from the fill, so it stays readable (4.5 : 1 or better) on any palette,
// light or dark.
struct PinColours {
    QColor fill;
    QColor number;
    QColor outline;
};

PinColours ColoursOf(PinRole role, bool high, const QPalette& palette);

// The contrast ratio of two colours, from 1 (alike) to 21 (black on white), of their
// relative luminances as the Web Content Accessibility Guidelines reckon them.
double ContrastRatio(const QColor& first, const QColor& second);

// Black or white, whichever contrasts more with the background.
QColor ReadableOn(const QColor& background);
