// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/Contrast.h"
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

// Black or white, whichever contrasts more with the background.
QColor ReadableOn(const QColor& background);
