// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// A font as the windows were designed with: family and character height in pixels.
// Families missing here ("MS Sans Serif", "Arial") fall back to a sans-serif face of
// the same pixel size.
QFont DesignFont(const QString& family, int pixelSize, bool bold = false);
