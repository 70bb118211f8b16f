// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesignFont.h"

#include <QStringList>

namespace {
// "MS Sans Serif" is a narrow face that Linux lacks; faces of about its widths come
// before the wide default sans-serif face, so that captions keep to their elements.
void SubstituteMissingFaces()
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), QStringList
                                   {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;
}
} // namespace

QFont DesignFont(const QString& family, int pixelSize, bool bold)
{
    SubstituteMissingFaces();
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
