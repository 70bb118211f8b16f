// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineBreaks.h"

#include <QFontMetrics>
#include <QStringList>

namespace {
QString Joined(const QStringList& words, qsizetype first, qsizetype last)
{
    return words.mid(first, last - first + 1).join(QLatin1Char(' '));
}

// The last of the words that still go on a line beginning with words[first] (that
// word itself however wide it is). Each line is measured whole, as it is drawn
// (kerning and rounding included). A line of more words is never narrower than one
// of fewer (each adds a blank and a word), so the longest that fits is found by
// trying all the words and then halving: a few measures of a line, where adding word
// after word took one a word.
qsizetype LastWordThatFits(const QStringList& words, qsizetype first, const QFontMetrics& metrics, int width)
{
    const auto fits = [&](qsizetype last) { return metrics.horizontalAdvance(Joined(words, first, last)) <= width; };
    qsizetype fitting = first;
    qsizetype tooWide = words.size() - 1;
    if (tooWide == fitting || fits(tooWide))
        return tooWide;
    while (tooWide - fitting > 1) {
        const qsizetype middle = fitting + (tooWide - fitting) / 2;
        if (fits(middle))
            fitting = middle;
        else
            tooWide = middle;
    }
    return fitting;
}

// One line of the text, its words put on lines as long as the width allows.
QString WrappedLine(const QString& line, const QFontMetrics& metrics, int width)
{
    const QStringList words = line.split(QLatin1Char(' '));
    QStringList lines;
    for (qsizetype first = 0; first < words.size();) {
        const qsizetype last = LastWordThatFits(words, first, metrics, width);
        lines.append(Joined(words, first, last));
        first = last + 1;
    }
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
