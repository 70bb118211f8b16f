// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LineBreaks.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {
QStringList Words(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// At every width from a few pixels to more than the text's: the words stay whole and
// in order, the text's own line breaks stay, each line fits the width unless it is a
// single word, and each line is as long as the width allows (its next line's first
// word would not have fitted on it).
TEST(LineBreaksTest, BreaksAtBlanksAloneAndFillsEachLine)
{
    const QFontMetrics metrics(QApplication::font());
    const QString texts[] = {
        QStringLiteral("direct port I/O does not exist on this kernel (ENOSYS)\nvelmora-ports tells more."),
        QStringLiteral("/proc/sys/dev/parport/parport0/devices/active cannot be read: sudo modprobe parport_pc ppdev"),
    };
    for (const QString& text : texts) {
        for (int width = 5; width <= metrics.horizontalAdvance(text) + 20; width += 4) {
            const QString wrapped = WrappedAtBlanks(text, metrics, width);
            ASSERT_EQ(Words(wrapped), Words(text)) << width << " px";
            EXPECT_EQ(QString(wrapped).replace(QLatin1Char('\n'), QLatin1Char(' ')),
                      QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')))
                << "each line ends where a blank or a line break stood";
            const QStringList lines = wrapped.split(QLatin1Char('\n'));
            for (qsizetype index = 0; index < lines.size(); ++index) {
                const QString& line = lines[index];
                EXPECT_TRUE(metrics.horizontalAdvance(line) <= width || !line.contains(QLatin1Char(' ')))
                    << width << " px: " << line.toStdString();
                if (index + 1 < lines.size() && !text.contains(line + QLatin1Char('\n'))) {
                    const QString longer = line + QLatin1Char(' ') + Words(lines[index + 1]).front();
                    EXPECT_GT(metrics.horizontalAdvance(longer), width) << width << " px: " << line.toStdString();
                }
            }
        }
    }
}
} // namespace
