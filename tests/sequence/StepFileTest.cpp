// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sequence/RegularFile.h"
#include "sequence/SequenceFaults.h"
#include "sequence/StepFile.h"
#include "sequence/StepTextList.h"
#include "tests/support/InOrder.h"
#include "tests/support/TempWorkDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {
const QString StepFile = QStringLiteral("text.txt");

struct LineCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

const std::vector<LineCase> LineCases{
    {"empty file", Raw(""), {}},
    {"one line without a line end", Raw("#1"), {"#1"}},
    {"CR LF", Raw("#1\r\nTitle\r\n"), {"#1", "Title"}},
    {"LF", Raw("#1\nTitle\n"), {"#1", "Title"}},
    {"CR", Raw("#1\rTitle\r"), {"#1", "Title"}},
    {"mixed line ends", Raw("a\r\nb\nc\rd"), {"a", "b", "c", "d"}},
    {"LF CR is two line ends", Raw("a\n\rb"), {"a", "", "b"}},
    {"CR CR LF is two line ends", Raw("a\r\r\nb"), {"a", "", "b"}},
    {"a lone line end is one empty line", Raw("\n"), {""}},
    {"a lone CR LF is one empty line", Raw("\r\n"), {""}},
    {"empty lines are kept", Raw("a\n\nb\r\n\r\n\rc\n\n"), {"a", "", "b", "", "", "c", ""}},
    {"blanks and tabs are kept", Raw(" #2 \n\tx\t\n"), {" #2 ", "\tx\t"}},
    {"NUL ends the text", Raw("a\nb\0c\nd\n"), {"a", "b"}},
    {"NUL as the first byte", Raw("\0#1\nTitle\n"), {}},
    {"NUL after a line end adds no line", Raw("a\n\0b"), {"a"}},
    {"NUL between CR and LF", Raw("a\r\0\nb"), {"a"}},
    {"Windows-1252 bytes", Raw("\x80 \xC4\xD6\xDC\xE4\xF6\xFC\xDF\n\x9F\xFF"), {"€ ÄÖÜäöüß", "Ÿÿ"}},
};

TEST(StepTextListTest, SplitsTheLinesOfEachCase)
{
    for (const LineCase& row : LineCases) {
        SCOPED_TRACE(row.name);
        const StepTextList list(row.bytes);
        EXPECT_EQ(list.size(), row.lines.size());
        EXPECT_EQ(list.isEmpty(), row.lines.isEmpty());
        EXPECT_EQ(InOrder(list), row.lines);
    }
}

TEST(StepTextListTest, HasNoLineOutsideItsCount)
{
    for (const LineCase& row : LineCases) {
        SCOPED_TRACE(row.name);
        const StepTextList list(row.bytes);
        EXPECT_THROW(list.line(-1), std::out_of_range);
        EXPECT_THROW(list.line(list.size()), std::out_of_range);
    }
    EXPECT_THROW(StepTextList().line(0), std::out_of_range);
}

constexpr qsizetype Stride = StepTextList::IndexStride;

// Lines "line 0", "line 1", ... with every fifth one but the last empty, ended in turn
// by CR LF, LF and CR; the last one ended or not.
struct NumberedText {
    QByteArray bytes;
    QStringList lines;
};

NumberedText Numbered(qsizetype count, bool endLast)
{
    const char* const ends[] = {"\r\n", "\n", "\r"};
    NumberedText text;
    for (qsizetype index = 0; index < count; ++index) {
        const bool empty = index % 5 == 1 && index + 1 < count;
        const QByteArray line = empty ? QByteArray() : "line " + QByteArray::number(index);
        text.bytes += line;
        if (index + 1 < count || endLast)
            text.bytes += ends[index % 3];
        text.lines.append(QString::fromLatin1(line));
    }
    return text;
}

// The index notes one line in every stride: a line is found from the note before it
// or from the line found last, in any order, including the lines between the last
// note and the end and those right before and after a note.
TEST(StepTextListTest, FindsEveryLineInAnyOrderAcrossTheIndexStrides)
{
    const qsizetype count = 3 * Stride + 7;
    const NumberedText text = Numbered(count, true);
    const StepTextList list(text.bytes);
    ASSERT_EQ(list.size(), count);
    EXPECT_EQ(InOrder(list), text.lines);
    for (qsizetype index = count - 1; index >= 0; --index) {
        SCOPED_TRACE(testing::Message() << "backwards, line " << index);
        EXPECT_EQ(list.line(index), text.lines[index]);
    }
    // A walk that jumps forwards and backwards over the strides: 389 steps of 97
    // lines, 97 and 775 being coprime, visit every line once.
    for (qsizetype step = 0, index = 0; step < count; ++step, index = (index + 97) % count) {
        SCOPED_TRACE(testing::Message() << "jumping, line " << index);
        EXPECT_EQ(list.line(index), text.lines[index]);
    }
    const qsizetype edges[] = {3 * Stride + 6, 3 * Stride, 3 * Stride - 1, 3 * Stride + 1, Stride, 0, Stride - 1, count - 1};
    for (const qsizetype index : edges) {
        SCOPED_TRACE(testing::Message() << "at a stride's edge, line " << index);
        EXPECT_EQ(list.line(index), text.lines[index]);
    }
}

// However the lines fall on the blocks in which the text is scanned, every line is
// found from the note before it: the first line grows byte by byte over a stride's
// worth of bytes, and each line end may straddle the edge of two blocks.
TEST(StepTextListTest, FindsEveryLineFromItsNoteWhereverTheLinesFall)
{
    for (const char* const end : {"\n", "\r\n", "\r"}) {
        for (qsizetype first = 0; first <= Stride; ++first) {
            const StepTextList list(QByteArray(first, 'a') + QByteArray(end).repeated(2 * Stride + 1) + "z");
            SCOPED_TRACE(testing::Message() << "a first line of " << first << " bytes, line ends of "
                                            << std::strlen(end) << " bytes");
            ASSERT_EQ(list.size(), 2 * Stride + 2);
            EXPECT_EQ(list.line(2 * Stride + 1), "z");
            for (qsizetype index = 2 * Stride; index > 0; --index)
                ASSERT_EQ(list.line(index), QString()) << "line " << index;
            EXPECT_EQ(list.line(0), QString(first, QLatin1Char('a')));
        }
    }
}

TEST(StepTextListTest, CountsTheLinesOfTextsEndingWithAndWithoutALineEnd)
{
    for (const qsizetype count : {qsizetype(1), Stride - 1, Stride, Stride + 1, 2 * Stride, 2 * Stride + 1}) {
        for (const bool endLast : {true, false}) {
            SCOPED_TRACE(testing::Message() << count << " lines, the last one ended: " << endLast);
            const NumberedText text = Numbered(count, endLast);
            const StepTextList list(text.bytes);
            ASSERT_EQ(list.size(), count);
            EXPECT_EQ(list.line(count - 1), text.lines.last());
            EXPECT_EQ(list.line(0), text.lines.first());
        }
    }
}

TEST(StepTextListTest, ATextOfEmptyLinesIsThatManyEmptyLines)
{
    const qsizetype repeats = 3 * Stride + 1;
    const struct {
        const char* name;
        QByteArray ends;
        qsizetype lines;
    } rows[] = {
        {"LF", "\n", repeats},
        {"CR LF", "\r\n", repeats},
        {"CR", "\r", repeats},
        {"CR CR", "\r\r", 2 * repeats},
        {"CR CR LF", "\r\r\n", 2 * repeats},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const StepTextList list(row.ends.repeated(repeats));
        ASSERT_EQ(list.size(), row.lines);
        EXPECT_EQ(InOrder(list), QStringList(row.lines, QString()));
        EXPECT_EQ(list.line(row.lines - 1), QString());
    }
}

TEST(StepTextListTest, ANulEndsTheTextPastTheIndexStrides)
{
    const NumberedText text = Numbered(2 * Stride + 3, true);
    const StepTextList list(text.bytes + Raw("tail\0") + text.bytes);
    ASSERT_EQ(list.size(), 2 * Stride + 4);
    EXPECT_EQ(list.line(2 * Stride + 3), "tail");
    EXPECT_EQ(list.line(2 * Stride + 2), text.lines.last());
}

// A CR right before the NUL ends the last line and starts no other, wherever the two
// fall on the blocks in which the text is scanned.
TEST(StepTextListTest, ACrBeforeTheNulStartsNoLineWhereverItFalls)
{
    const QByteArray after = Raw("\0\nnot a line\n").repeated(Stride);
    for (qsizetype first = 0; first <= Stride; ++first) {
        SCOPED_TRACE(testing::Message() << "a first line of " << first << " bytes");
        const StepTextList list(QByteArray(first, 'a') + "\r" + after);
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(list.line(0), QString(first, QLatin1Char('a')));
    }
}

// The lines that the step file loaded from these bytes holds.
QStringList LoadedFrom(const QByteArray& bytes)
{
    const TempWorkDir dir;
    dir.write(StepFile, bytes);
    return InOrder(LoadStepFile(StepFile));
}

TEST(StepFileTest, ReadsEachCaseFromAFile)
{
    for (const LineCase& row : LineCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LoadedFrom(row.bytes), row.lines);
    }
}

// Lines of 64 KiB and more, with the line ends and NULs that follow them.
TEST(StepFileTest, LongLinesFollowTheSameRules)
{
    const qsizetype length = qsizetype(1) << 16;
    const QByteArray fill(length - 1, 'x');
    const QString fillLine = QString(length - 1, QLatin1Char('x'));
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } rows[] = {
        {"CR LF after a long line", fill + "\r\nb", {fillLine, "b"}},
        {"CR CR after a long line", fill + "\r\rb", {fillLine, "", "b"}},
        {"LF CR after a long line", fill + "\n\rb", {fillLine, "", "b"}},
        {"CR the very last byte, after a long line", fill + "\r", {fillLine}},
        {"CR LF the very last bytes, after a long line", fill + "\r\n", {fillLine}},
        {"NUL ending a long line", fill + "y" + Raw("\0b\n"), {fillLine + "y"}},
        {"NUL right after a long line", fill + Raw("\0b\n"), {fillLine}},
        {"a line of 128 KiB", QByteArray(2 * length + 5, 'z') + "\nend", {QString(2 * length + 5, QLatin1Char('z')), "end"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LoadedFrom(row.bytes), row.lines);
    }
}

TEST(StepFileTest, ReadsAFileOfManyLines)
{
    const NumberedText text = Numbered(5 * Stride + 11, false);
    const TempWorkDir dir;
    dir.write(StepFile, text.bytes);
    EXPECT_EQ(InOrder(LoadStepFile(StepFile)), text.lines);
}

// A file may hold more or less than its size said when it was opened (a file being
// written, or one of /proc, which says 0): the read goes on to the end, and a CR LF
// that falls on either side of the point where the buffer had to grow is still whole.
TEST(RegularFileTest, ReadsToTheEndWhateverSizeWasExpected)
{
    const QByteArray bytes = QByteArray(70000, 'x') + "\r\n" + QByteArray(200000, 'y') + "\r\nend";
    const TempWorkDir dir;
    dir.write(StepFile, bytes);
    const qsizetype crAt = 70000;
    for (const qsizetype expected : {qsizetype(0), qsizetype(1), crAt - 1, crAt, crAt + 1, bytes.size() - 1,
                                     bytes.size(), bytes.size() + 1, 2 * bytes.size()}) {
        SCOPED_TRACE(testing::Message() << "expected " << expected);
        const RegularFile file(StepFile.toLocal8Bit());
        ASSERT_EQ(file.size(), bytes.size());
        EXPECT_EQ(file.readToEnd(expected), bytes);
    }
}

// The text ends at its first NUL: a file of far more bytes than this machine has
// memory (a sparse one) loads, since nothing after the NUL is read or held.
TEST(StepFileTest, ReadsAHugeFileOnlyToTheNulThatEndsItsText)
{
    const TempWorkDir dir;
    dir.write(StepFile, QByteArray("#1\nTitle\nLine") + QByteArray(1, '\0') + "#2\n");
    const int fd = ::open(StepFile.toLocal8Bit().constData(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const bool grown = ::ftruncate(fd, off_t(1) << 40) == 0;
    ::close(fd);
    if (!grown)
        GTEST_SKIP() << "this file system takes no sparse file of 1 TiB";
    EXPECT_EQ(InOrder(LoadStepFile(StepFile)), (QStringList{"#1", "Title", "Line"}));
    const RegularFile file(StepFile.toLocal8Bit());
    const std::optional<QByteArray> bytes = file.readToEnd(*file.size());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 14);
    EXPECT_LE(bytes->capacity(), qsizetype(1) << 20);
}

TEST(RegularFileTest, ReadsAFileOfSizeZeroInProcToItsEnd)
{
    QFile status(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const QByteArray head = status.readLine();
    const RegularFile file("/proc/self/status");
    ASSERT_EQ(file.size(), 0);
    const std::optional<QByteArray> bytes = file.readToEnd(0);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->startsWith(head)) << bytes->left(80).toStdString();
    EXPECT_TRUE(bytes->contains("\nPid:\t"));
}

struct PreparedFile {
    const char* name;
    std::function<void(const TempWorkDir&)> prepare;
};

void Nothing(const TempWorkDir&) {}
void RegularFile(const TempWorkDir& dir) { dir.write(StepFile, "#1\n"); }
void EmptyFile(const TempWorkDir& dir) { dir.write(StepFile, ""); }
void Directory(const TempWorkDir& dir) { dir.makeDirectory(StepFile); }
void LinkToDirectory(const TempWorkDir& dir)
{
    dir.makeDirectory("steps");
    dir.makeSymlink(StepFile, "steps");
}
void LinkToFile(const TempWorkDir& dir)
{
    dir.write("steps", "#1\n");
    dir.makeSymlink(StepFile, "steps");
}
void DanglingLink(const TempWorkDir& dir) { dir.makeSymlink(StepFile, "gone.txt"); }
void Fifo(const TempWorkDir& dir) { dir.makeFifo(StepFile); }
void LinkToDevZero(const TempWorkDir& dir) { dir.makeSymlink(StepFile, "/dev/zero"); }
void LinkToDevNull(const TempWorkDir& dir) { dir.makeSymlink(StepFile, "/dev/null"); }
// A regular file whose read fails, for root too: offset 0 of the own address space
// is never mapped.
void UnreadableRegularFile(const TempWorkDir& dir) { dir.makeSymlink(StepFile, "/proc/self/mem"); }
void NoReadPermission(const TempWorkDir& dir)
{
    RegularFile(dir);
    QFile::setPermissions(StepFile, QFileDevice::WriteOwner);
}

TEST(StepFileTest, ExistsUnlessTheNameIsADirectoryOrNothingAtAll)
{
    const struct {
        PreparedFile file;
        bool exists;
    } rows[] = {
        {{"regular file", RegularFile}, true},
        {{"empty file", EmptyFile}, true},
        {{"link to a file", LinkToFile}, true},
        {{"FIFO", Fifo}, true},
        {{"link to /dev/zero", LinkToDevZero}, true},
        {{"nothing", Nothing}, false},
        {{"directory", Directory}, false},
        {{"link to a directory", LinkToDirectory}, false},
        {{"dangling link", DanglingLink}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file.name);
        const TempWorkDir dir;
        row.file.prepare(dir);
        EXPECT_EQ(StepFileExists(StepFile), row.exists);
    }
}

TEST(StepFileTest, WhatCannotBeReadToItsEndCannotBeOpened)
{
    std::vector<PreparedFile> rows{
        {"FIFO without a writer", Fifo},
        {"link to /dev/zero", LinkToDevZero},
        {"link to /dev/null", LinkToDevNull},
        {"directory", Directory},
        {"dangling link", DanglingLink},
        {"regular file whose read fails", UnreadableRegularFile},
    };
    if (::geteuid() != 0)
        rows.push_back({"file without read permission", NoReadPermission});
    for (const PreparedFile& row : rows) {
        SCOPED_TRACE(row.name);
        const TempWorkDir dir;
        row.prepare(dir);
        try {
            LoadStepFile(StepFile);
            ADD_FAILURE() << "loaded";
        } catch (const FileOpenFault& fault) {
            EXPECT_EQ(QString::fromUtf8(fault.what()), QStringLiteral("Datei text.txt kann nicht geöffnet werden"));
        }
    }
}
} // namespace
