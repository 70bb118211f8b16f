// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ShownContrast.h"

#include "tests/support/ShownText.h"

#include <QApplication>

namespace {
// A palette of the nine colours that desktops set.
QPalette Palette(QRgb windowText, QRgb button, QRgb light, QRgb dark, QRgb mid, QRgb text, QRgb base, QRgb window)
{
    // Qt's constructor takes the bright text between text and base; it is white in each palette
    // made here.
    return QPalette(QColor(windowText), QColor(button), QColor(light), QColor(dark), QColor(mid), QColor(text),
                    Qt::white, QColor(base), QColor(window));
}
} // namespace

double ShownContrast(const QImage& picture)
{
    return ShownTextIn(picture).contrast;
}

QImage ShownInWindow(QWidget& element)
{
    QWidget& window = *element.window();
    const QRect place(element.mapTo(&window, QPoint(0, 0)), element.size());
    // The whole window is grabbed and the element's rectangle cut out, so that what its parents
    // paint behind it is in the picture too.
    return window.grab().toImage().copy(place);
}

std::vector<DesktopPalette> DesktopPalettes()
{
    // The light palettes give Qt the button colour alone, and its constructor works out the other
    // roles from that; the remaining ones set each role by hand.
    return {
        {"Qt's default, light", QPalette(QColor(0xEF, 0xEF, 0xEF)), false},
        {"older desktops' grey, light", QPalette(QColor(0xD4, 0xD0, 0xC8)), false},
        {"GTK's Adwaita dark",
         Palette(0xEEEEEC, 0x353535, 0x454545, 0x1E1E1E, 0x2A2A2A, 0xEEEEEC, 0x2D2D2D, 0x353535), true},
        {"KDE's Breeze dark",
         Palette(0xFCFCFC, 0x31363B, 0x40464C, 0x1E2124, 0x25292C, 0xFCFCFC, 0x1B1E20, 0x2A2E32), true},
        {"a mid grey with black text",
         Palette(0x000000, 0x808080, 0xC0C0C0, 0x404040, 0x606060, 0x000000, 0xFFFFFF, 0x808080), true},
    };
}

// The old palette is saved in the initialiser, before the body replaces it. Nested objects must
// end in the reverse order of their making, or an outdated palette comes back.
ScopedDesktopPalette::ScopedDesktopPalette(const QPalette& palette) : before(QApplication::palette())
{
    QApplication::setPalette(palette);
}

ScopedDesktopPalette::~ScopedDesktopPalette()
{
    QApplication::setPalette(before);
}
