// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineBreaks.h"

#include <QFontMetrics>
#include <QStringList>

namespace {
// One line of the text, its words put on lines as long as the width allows. Each
// line is measured whole, as it is drawn (kerning and rounding included); a line is
// at most about the width, so the time grows with the text's length alone.
QString WrappedLine(const QString& line, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    QString current;
    bool begun = false;
    for (const QString& word : line.split(QLatin1Char(' '))) {
        const QString longer = current + QLatin1Char(' ') + word;
        if (begun && metrics.horizontalAdvance(longer) <= width) {
            current = longer;
            continue;
        }
        if (begun)
            lines.append(current);
        current = word;
        begun = true;
    }
    lines.append(current);
    return lines.join(QLatin1Char('\n'));
}
} // namespace

QString WithLfLineBreaks(const QString& text)
{
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString WrappedAtBlanks(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = WrappedLine(line, metrics, width);
    return lines.join(QLatin1Char('\n'));
}
