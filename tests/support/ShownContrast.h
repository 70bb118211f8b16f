// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPalette>
#include <QWidget>

#include <ostream>
#include <vector>

// The contrast of text as it shows in a picture of it (ShownText.h).
double ShownContrast(const QImage& picture);

// The element as it shows in a picture of its whole window, taken as the window is
// on the screen.
QImage ShownInWindow(QWidget& element);

// A palette as a desktop gives it, light or dark.
struct DesktopPalette {
    const char* name;
    QPalette palette;
    bool dark; // the design's maroon reads under 4.5:1 on its button face
    friend void PrintTo(const DesktopPalette& desktop, std::ostream* out) { *out << desktop.name; }
};

// Light ones (Qt's own default, the grey of older desktops) and dark ones (GTK's
// Adwaita dark, KDE's Breeze dark, and a mid grey, on which maroon does not read
// either).
std::vector<DesktopPalette> DesktopPalettes();

// The desktop's palette as the application's for the life of the object.
class ScopedDesktopPalette {
public:
    explicit ScopedDesktopPalette(const QPalette& palette);
    ~ScopedDesktopPalette();
    ScopedDesktopPalette(const ScopedDesktopPalette&) = delete;
    ScopedDesktopPalette& operator=(const ScopedDesktopPalette&) = delete;

private:
    QPalette before;
};
