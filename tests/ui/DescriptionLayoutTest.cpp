// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// How the description box wraps long lines of a step file: at the box width, at
// blanks between words and anywhere inside a run without blanks, the text as loaded.
#include "tests/support/WindowFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {
constexpr qsizetype MiB = 1024 * 1024;

// A run of letters without a place to break a line, a MiB long.
const QString LetterRun = QStringLiteral("abcdefghijklmnopqrstuvwxyz").repeated(MiB / 26 + 1).left(MiB);
const QString Words = QStringLiteral("Measure pin 2 against pin 25 with the probe ").repeated(40);

struct LongLine {
    const char* id;
    QString line;
    friend void PrintTo(const LongLine& line, std::ostream* out) { *out << line.id; }
};

const LongLine Lines[] = {
    {"RunWithoutBlanks", LetterRun},
    {"RunAmongWords", Words + LetterRun + QLatin1Char(' ') + Words.trimmed()},
};

class DescriptionLayoutTest : public WindowFixture, public testing::WithParamInterface<LongLine> {};

// What starts the next line: its first character where the break splits a word, else
// a blank and the next word (its first 100 characters: more never fit).
QString NextUnit(const QString& text, qsizetype end)
{
    if (text[end - 1] != QLatin1Char(' '))
        return text.mid(end, 1);
    const qsizetype blank = text.indexOf(QLatin1Char(' '), end);
    return QLatin1Char(' ') + text.mid(end, qMin(blank < 0 ? text.size() : blank, end + 100) - end);
}

// The box's line as laid out: every line as wide as the box, its text within; words
// are never split, only the run; a line ends where what comes next no longer fits.
void ExpectWrapped(const QPlainTextEdit& box, qsizetype runBegins, qsizetype runEnds)
{
    const QTextBlock block = box.document()->firstBlock();
    box.document()->documentLayout()->blockBoundingRect(block); // lays the block out
    const QTextLayout* layout = block.layout();
    const QString text = block.text();
    ASSERT_GT(layout->lineCount(), MiB / 100);
    const qreal lineWidth = box.viewport()->width() - 2 * box.document()->documentMargin();
    const QFontMetricsF metrics(box.font());
    int wordBreaks = 0;
    for (int index = 0; index < layout->lineCount(); ++index) {
        const QTextLine shown = layout->lineAt(index);
        SCOPED_TRACE("line " + std::to_string(index));
        ASSERT_EQ(shown.width(), lineWidth);
        ASSERT_LE(shown.naturalTextWidth(), lineWidth);
        const qsizetype end = shown.textStart() + shown.textLength();
        if (end == text.size())
            break;
        if (text[end - 1] != QLatin1Char(' ')) {
            ASSERT_TRUE(end > runBegins && end < runEnds) << "a word split at " << end;
        } else {
            ++wordBreaks;
        }
        ASSERT_GT(shown.naturalTextWidth() + metrics.horizontalAdvance(NextUnit(text, end)), shown.width() - 1);
    }
    EXPECT_EQ(wordBreaks > 0, text.contains(QLatin1Char(' ')));
}

TEST_P(DescriptionLayoutTest, ShowsTheLineWrappedAtTheBoxWidthAtBlanksAndInsideTheRun)
{
    const QString& line = GetParam().line;
    writeStepFile("#1\r\nTitle\r\n" + line.toLatin1() + "\r\n#2\r\n");
    TMain& main = show();
    EXPECT_EQ(main.Memo1->toPlainText(), line);
    EXPECT_EQ(description(), QStringList{line});
    const qsizetype runBegins = line.indexOf(LetterRun);
    ExpectWrapped(*main.Memo1, runBegins, runBegins + LetterRun.size());
    // The box stays editable, and an edited line is wrapped as before.
    QTest::keyClick(main.Memo1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(main.Memo1, "A");
    EXPECT_EQ(main.Memo1->toPlainText(), "A" + line);
    ExpectWrapped(*main.Memo1, runBegins + 1, runBegins + 1 + LetterRun.size());
}

INSTANTIATE_TEST_SUITE_P(OneMiBRuns, DescriptionLayoutTest, testing::ValuesIn(Lines),
                         [](const testing::TestParamInfo<LongLine>& info) { return std::string(info.param.id); });
} // namespace
