// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Qt's own default palette, the light one that Qt uses where the desktop gives none:
// a button face of #EFEFEF with black text, white text boxes.
QPalette QtLightPalette();

// The fixed colours of the designed windows' captions, on the button face: the main
// window's step number and title in maroon, its result in navy, the about box's labels
// in black.
inline constexpr QColor CaptionMaroon(0x80, 0x00, 0x00);
inline constexpr QColor CaptionNavy(0x00, 0x00, 0x80);
inline constexpr QColor CaptionBlack(0x00, 0x00, 0x00);

// Whether every caption colour of the designed windows stands at a readable contrast
// on the palette's button face.
bool CaptionsReadOn(const QPalette& palette);

// Keeps a designed window readable: on the desktop's palette where every caption
// colour of the designed windows reads on its button face (the window then looks as
// designed), else on Qt's light palette; the same for every designed window, so that
// they keep one look. Chosen now and again whenever the desktop's palette changes.
void KeepCaptionsReadable(QWidget& window);
