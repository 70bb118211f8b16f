// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFontMetrics;

// The text with every CR LF and every lone CR turned into LF, the only line break
// that Qt's plain-text widgets draw.
QString WithLfLineBreaks(const QString& text);

// The text with each of its lines (LF-separated) broken into lines no wider than
// `width` pixels in the font, at blanks alone: each blank where a line ends becomes
// an LF. A word, a path or "I/O" stays whole, on a line of its own where it is the
// wider. (Qt's own wrapping would also end a line after a "/" or a hyphen.)
QString WrappedAtBlanks(const QString& text, const QFontMetrics& metrics, int width);
