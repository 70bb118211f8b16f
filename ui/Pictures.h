// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The program's pictures, compiled in from the XPM text images beside this file.
// In each, the colour of the bottom-left pixel is transparent.

// Next: a dart pointing right, and its disabled look (the outline embossed).
QPixmap DartPicture();
QPixmap DisabledDartPicture();
// Quit and Close: an open door with a green arrow at its threshold.
QPixmap DoorPicture();
// The program icon: a ten-pin chip package lying diagonally.
QPixmap ProgramIconPicture();
