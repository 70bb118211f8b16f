/*
 * Checks how the bytes of a step file become lines, first in memory through StepLineSplitter, then
 * from disk through LoadStepFile; both must give the results of the same table, LineCases. The
 * splitter takes pieces in file order and hands over the lines in finish(), so the place of a cut
 * must not matter. The disk tests put something named text.txt into a TempWorkDir and look it up
 * by that relative name, so the directory object has to outlive the call. Existing and loadable
 * are separate questions: a FIFO counts as existing, yet loading it throws FileOpenFault.
 */
#include "sequence/SequenceFaults.h"
#include "sequence/StepFile.h"
#include "sequence/StepLines.h"
#include "tests/support/TempWorkDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {
const QString StepFile = QStringLiteral("text.txt");

struct LineCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

// A QByteArray made from a plain literal stops at the first NUL, which is why the bytes go through
// Raw. A line end closes a line and opens none: "a\n" is one line, "a\n\n" is "a" and an empty
// one.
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

// The cuts must ascend and stay between 0 and the size, because sliced() requires a valid range.
// Without cuts the bytes go in as one piece.
QStringList SplitInPieces(const QByteArray& bytes, const std::vector<qsizetype>& cuts)
{
    StepLineSplitter splitter;
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        // With "a\r\nb" and a cut at 2 the pieces are "a\r" and "\nb", so the splitter has to
        // remember the CR to count one line end.
        splitter.feed(QByteArrayView(bytes).sliced(from, cut - from));
        from = cut;
    }
    splitter.feed(QByteArrayView(bytes).sliced(from));
    return splitter.finish();
}

TEST(StepLineSplitter, SplitsTheLinesOfEachCase)
{
    for (const LineCase& row : LineCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SplitInPieces(row.bytes, {}), row.lines);
    }
}

TEST(StepLineSplitter, GivesTheSameLinesWhereverTheBytesAreCut)
{
    for (const LineCase& row : LineCases) {
        // Cuts at 0 and at the size are included on purpose: they feed an empty piece first or
        // last, which must change nothing.
        for (qsizetype cut = 0; cut <= row.bytes.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << row.name << ", cut at " << cut);
            EXPECT_EQ(SplitInPieces(row.bytes, {cut}), row.lines);
        }
        std::vector<qsizetype> everyByte;
        // Cuts from 1 to size - 1 give pieces of one byte: 4 bytes need the cuts 1, 2 and 3.
        for (qsizetype cut = 1; cut < row.bytes.size(); ++cut)
            everyByte.push_back(cut);
        SCOPED_TRACE(testing::Message() << row.name << ", byte by byte");
        EXPECT_EQ(SplitInPieces(row.bytes, everyByte), row.lines);
    }
}

TEST(StepLineSplitter, IgnoresWhatComesAfterTheNul)
{
    StepLineSplitter splitter;
    EXPECT_TRUE(splitter.feed("a\nb"));
    EXPECT_FALSE(splitter.feed(Raw("c\0d\n")));
    EXPECT_FALSE(splitter.feed("e\nf\n"));
    // The "c" before the NUL still joins the "b" left open by the first piece; "d" and the later
    // piece are dropped.
    EXPECT_EQ(splitter.finish(), (QStringList{"a", "bc"}));
}

TEST(LoadStepFile, ReadsEachCaseFromAFile)
{
    for (const LineCase& row : LineCases) {
        SCOPED_TRACE(row.name);
        const TempWorkDir dir;
        dir.write(StepFile, row.bytes);
        EXPECT_EQ(LoadStepFile(StepFile), row.lines);
    }
}

// Files whose line ends or NUL fall on the edge between two pieces of the read.
TEST(LoadStepFile, LineEndsAcrossTheReadPiecesCountOnce)
{
    const qsizetype chunk = static_cast<qsizetype>(StepFileChunkSize);
    // One byte short of a piece, so the byte appended next is the last of the first piece and the
    // one after it the first of the second.
    const QByteArray fill(chunk - 1, 'x');
    const QString fillLine = QString(chunk - 1, QLatin1Char('x'));
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } rows[] = {
        {"CR last byte of the first piece, LF first of the second", fill + "\r\nb", {fillLine, "b"}},
        {"CR last byte of the first piece, CR first of the second", fill + "\r\rb", {fillLine, "", "b"}},
        {"LF last byte of the first piece, CR first of the second", fill + "\n\rb", {fillLine, "", "b"}},
        {"CR the very last byte of a file of one whole piece", fill + "\r", {fillLine}},
        {"CR LF across the edge at the end of the file", fill + "\r\n", {fillLine}},
        {"NUL first byte of the second piece", fill + "y" + Raw("\0b\n"), {fillLine + "y"}},
        {"NUL last byte of the first piece", fill + Raw("\0b\n"), {fillLine}},
        {"a line over three pieces", QByteArray(2 * chunk + 5, 'z') + "\nend", {QString(2 * chunk + 5, QLatin1Char('z')), "end"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const TempWorkDir dir;
        dir.write(StepFile, row.bytes);
        EXPECT_EQ(LoadStepFile(StepFile), row.lines);
    }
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
// Nothing creates gone.txt, so the link leads nowhere.
void DanglingLink(const TempWorkDir& dir) { dir.makeSymlink(StepFile, "gone.txt"); }
void Fifo(const TempWorkDir& dir) { dir.makeFifo(StepFile); }
// Endless zero bytes: there is no end of file to reach, and the first byte is already a NUL.
void LinkToDevZero(const TempWorkDir& dir) { dir.makeSymlink(StepFile, "/dev/zero"); }
// Reads as empty at once, so it could pass for an empty file; the load test expects it to be
// refused.
void LinkToDevNull(const TempWorkDir& dir) { dir.makeSymlink(StepFile, "/dev/null"); }
// A regular file whose read fails, for root too: offset 0 of the own address space
// is never mapped.
void UnreadableRegularFile(const TempWorkDir& dir) { dir.makeSymlink(StepFile, "/proc/self/mem"); }
void NoReadPermission(const TempWorkDir& dir)
{
    RegularFile(dir);
    // Leaves no read bit set. The relative name works because the working directory is the one of
    // dir.
    QFile::setPermissions(StepFile, QFileDevice::WriteOwner);
}

TEST(StepFileExists, OnlyADirectoryOrNothingAtAllIsMissing)
{
    // A link is judged by what it leads to, so a link to a directory is as missing as the
    // directory itself.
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
        // A new directory for each row, since the prepare functions reuse the name text.txt.
        const TempWorkDir dir;
        row.file.prepare(dir);
        EXPECT_EQ(StepFileExists(StepFile), row.exists);
    }
}

TEST(LoadStepFile, WhatCannotBeReadToItsEndCannotBeOpened)
{
    // A plain blocking open of a FIFO waits for a writer, so the first row would hang rather than
    // fail if the load opened it that way.
    std::vector<PreparedFile> rows{
        {"FIFO without a writer", Fifo},
        {"link to /dev/zero", LinkToDevZero},
        {"link to /dev/null", LinkToDevNull},
        {"directory", Directory},
        {"dangling link", DanglingLink},
        {"regular file whose read fails", UnreadableRegularFile},
    };
    // Root may read a file whatever its permission bits, so this row would load without a fault.
    if (::geteuid() != 0)
        rows.push_back({"file without read permission", NoReadPermission});
    for (const PreparedFile& row : rows) {
        SCOPED_TRACE(row.name);
        const TempWorkDir dir;
        row.prepare(dir);
        try {
            LoadStepFile(StepFile);
            // Reached when the load returns normally; without it a row that throws nothing would
            // pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const FileOpenFault& fault) {
            // The fault text has no full stop; the message box that the window shows for it ends
            // with one.
            EXPECT_EQ(QString::fromUtf8(fault.what()), QStringLiteral("Datei text.txt kann nicht geöffnet werden"));
        }
    }
}
} // namespace
