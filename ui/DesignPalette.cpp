// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesignPalette.h"

#include "desktop/Contrast.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace {
// Puts a window on the desktop's palette or on a built-in light one, whichever keeps its
// fixed-colour captions legible. KeepCaptionsReadable attaches a keeper to the window; the keeper
// tests the application's palette with CaptionsReadOn, sets the outcome on the window and repeats
// this on a palette change event. The caption colours are tested together, so a window using just
// one of them switches with the others.
constexpr QColor Captions[] = {CaptionMaroon, CaptionNavy, CaptionBlack};

// Chooses the window's palette, and again on each change of the desktop's.
class CaptionContrastKeeper : public QObject {
public:
    explicit CaptionContrastKeeper(QWidget& window) : QObject(&window), window(window)
    {
        window.installEventFilter(this);
        choosePalette();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window && event->type() == QEvent::ApplicationPaletteChange)
            choosePalette();
        return QObject::eventFilter(watched, event);
    }

private:
    // Judges the application's palette, not the window's own, which after a switch would be the
    // light one and no longer tell what the desktop offers.
    void choosePalette()
    {
        // An empty palette sets no colour: the window takes the desktop's.
        const bool readable = CaptionsReadOn(QApplication::palette(&window));
        window.setPalette(readable ? QPalette() : QtLightPalette());
    }

    QWidget& window;
};
} // namespace

QPalette QtLightPalette()
{
    const QColor face(0xEF, 0xEF, 0xEF);
    const QColor disabledText(0xBE, 0xBE, 0xBE);
    // The second and the last argument are the button and window colours, so both get the same
    // face.
    QPalette palette(Qt::black, face, Qt::white, QColor(0x9F, 0x9F, 0x9F), QColor(0xB8, 0xB8, 0xB8), Qt::black,
                     Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, QColor(0xCA, 0xCA, 0xCA));
    palette.setColor(QPalette::Shadow, QColor(0x76, 0x76, 0x76));
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, Qt::blue);
    palette.setColor(QPalette::LinkVisited, Qt::magenta);
    palette.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
    palette.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    // The disabled colours must come last: setColor without a group writes a role in all groups
    // and would overwrite them.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    palette.setColor(QPalette::Disabled, QPalette::Shadow, QColor(0xB1, 0xB1, 0xB1));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    return palette;
}

bool CaptionsReadOn(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Active, QPalette::Button);
    // One caption below the limit gives false; a ratio equal to it passes.
    return std::all_of(std::begin(Captions), std::end(Captions),
                       [&face](const QColor& caption) { return ContrastRatio(caption, face) >= ReadableContrast; });
}

void KeepCaptionsReadable(QWidget& window)
{
    // The window is the parent and deletes the keeper with itself.
    new CaptionContrastKeeper(window);
}
