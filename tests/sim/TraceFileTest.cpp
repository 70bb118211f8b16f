// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Fault.h"
#include "sim/TraceFile.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

namespace {
namespace fs = std::filesystem;

// One trace that fits in a 16 KiB write buffer, where it would wait until the file is
// closed, and one that is written to the file at once.
constexpr std::size_t ShortTrace = 2600;
constexpr std::size_t LongTrace = 40000;
// A mode that no usual umask gives a new file, so that only a save that keeps the old
// file's mode shows it.
constexpr auto OldMode = fs::perms(0604);
const QString TraceName = QStringLiteral("trace.vcd");

// While the object lives, files written by this process may grow to a few hundred
// bytes: a write past that fails with EFBIG ("File too large") instead of raising
// SIGXFSZ. The limit binds root too.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        if (getrlimit(RLIMIT_FSIZE, &previous) != 0)
            throw std::runtime_error("cannot read the file size limit");
        rlimit low = previous;
        low.rlim_cur = 500;
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &low) != 0) {
            std::signal(SIGXFSZ, previousHandler);
            throw std::runtime_error("cannot lower the file size limit");
        }
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

std::string TraceOfSize(std::size_t size, char stamp)
{
    std::string text;
    while (text.size() < size)
        text += std::string("#") + stamp + "\n1\"\n";
    text.resize(size);
    return text;
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// What the file holds, told in short: the old trace, the new one, or other bytes.
std::string Holds(const QString& path, const std::string& old, const std::string& text)
{
    const QByteArray bytes = Contents(path);
    if (bytes.toStdString() == old)
        return "the old trace";
    if (bytes.toStdString() == text)
        return "the new trace";
    return std::to_string(bytes.size()) + " other bytes";
}

void WriteFile(const QString& path, const std::string& text, fs::perms mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) !=
                                                 static_cast<qint64>(text.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
    file.close();
    fs::permissions(path.toStdString(), mode);
}

// The message of the Fault the save reports; empty when it succeeds.
std::string SaveReport(const QString& path, const std::string& text)
{
    try {
        SaveTraceFile(path, text);
    } catch (const Fault& fault) {
        return fault.what();
    }
    return {};
}

std::string CannotWrite(const QString& path, const char* reason)
{
    return "Cannot write the trace to " + path.toStdString() + ": " + reason;
}

// A fresh temporary folder and the trace file's name in it.
struct TraceFolder {
    QTemporaryDir dir;
    QString path = dir.filePath(TraceName);
};

QStringList Entries(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

struct SaveCase {
    const char* name;
    bool existing;
    std::size_t size;
    // The reason the save reports; none when the write may succeed.
    const char* reason;
};

const SaveCase SaveCases[] = {
    {"new file, short trace, write fails", false, ShortTrace, "File too large"},
    {"new file, long trace, write fails", false, LongTrace, "File too large"},
    {"existing file, short trace, write fails", true, ShortTrace, "File too large"},
    {"existing file, long trace, write fails", true, LongTrace, "File too large"},
    {"existing file, short trace, write succeeds", true, ShortTrace, nullptr},
};

TEST(TraceFileTest, AFailedSaveKeepsWhatWasThereAndNamesTheSystemsReason)
{
    for (const SaveCase& row : SaveCases) {
        SCOPED_TRACE(row.name);
        const TraceFolder folder;
        ASSERT_TRUE(folder.dir.isValid());
        const QString& path = folder.path;
        const std::string old = TraceOfSize(LongTrace, 'o');
        if (row.existing)
            WriteFile(path, old, OldMode);
        const std::string text = TraceOfSize(row.size, 'n');

        std::optional<FileSizeLimit> limit;
        if (row.reason)
            limit.emplace();
        const std::string report = SaveReport(path, text);
        limit.reset();

        EXPECT_EQ(report, row.reason ? CannotWrite(path, row.reason) : std::string());
        EXPECT_EQ(Entries(folder.dir), row.existing || !row.reason ? QStringList{TraceName} : QStringList{});
        if (row.existing) {
            EXPECT_EQ(Holds(path, old, text), row.reason ? "the old trace" : "the new trace");
            EXPECT_EQ(fs::status(path.toStdString()).permissions(), OldMode);
        }
    }
}

TEST(TraceFileTest, ALinkIsFollowedToTheFileItNames)
{
    const TraceFolder folder;
    ASSERT_TRUE(folder.dir.isValid());
    const QString target = folder.dir.filePath(QStringLiteral("target.vcd"));
    const std::string old = TraceOfSize(ShortTrace, 'o');
    WriteFile(target, old, OldMode);
    const QString& link = folder.path;
    ASSERT_TRUE(QFile::link(QStringLiteral("target.vcd"), link));
    const std::string text = TraceOfSize(ShortTrace, 'n');

    EXPECT_EQ(SaveReport(link, text), "");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Holds(target, old, text), "the new trace");
    EXPECT_EQ(fs::status(target.toStdString()).permissions(), OldMode);
    EXPECT_EQ(Entries(folder.dir), (QStringList{QStringLiteral("target.vcd"), TraceName}));
}

void MakeFolder(const QString& path)
{
    if (!QDir().mkdir(path))
        throw std::runtime_error("cannot make the folder " + path.toStdString());
}

struct RefusedCase {
    const char* name;
    void (*prepare)(const QString& path);
    const char* reason;
};

const RefusedCase RefusedCases[] = {
    {"a file the user may not write", [](const QString& path) { WriteFile(path, "old", fs::perms(0444)); },
     "Permission denied"},
    {"a folder", [](const QString& path) { MakeFolder(path); }, "Is a directory"},
};

// The entry at path as a save could change it: its type, mode and what it holds.
std::string Entry(const QString& path)
{
    const QFileInfo info(path);
    const auto mode = QString::number(static_cast<int>(fs::status(path.toStdString()).permissions()), 8);
    if (info.isDir())
        return "folder of " + std::to_string(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size()) +
               " entries, mode " + mode.toStdString();
    return "file holding " + Contents(path).toStdString() + ", mode " + mode.toStdString();
}

// Root may write any file: as root the save runs as nobody in a folder handed to nobody.
std::string SaveReportAsUser(const QTemporaryDir& dir, const QString& path, const std::string& text)
{
    if (!CanDropPrivileges())
        return SaveReport(path, text);
    HandToNobody(dir.path().toStdString());
    HandToNobody(path.toStdString());
    return RunAsNobody([&] { return SaveReport(path, text); });
}

TEST(TraceFileTest, AFileOrFolderThatMayNotBeReplacedStaysAsItWas)
{
    for (const RefusedCase& row : RefusedCases) {
        SCOPED_TRACE(row.name);
        const TraceFolder folder;
        ASSERT_TRUE(folder.dir.isValid());
        const QString& path = folder.path;
        row.prepare(path);
        const std::string before = Entry(path);

        EXPECT_EQ(SaveReportAsUser(folder.dir, path, TraceOfSize(ShortTrace, 'n')), CannotWrite(path, row.reason));
        EXPECT_EQ(Entry(path), before);
        EXPECT_EQ(Entries(folder.dir), QStringList{TraceName});
    }
}
} // namespace
