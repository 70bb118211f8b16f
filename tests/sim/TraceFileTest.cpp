// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "hardware/Fault.h"
#include "sim/RemovedOnSignal.h"
#include "sim/TraceFile.h"
#include "tests/support/PrivateTmpfs.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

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

// What a save may leave at an entry of the folder, told in short.
std::string Kind(const std::string& path, const std::string& text)
{
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0)
        return "nothing";
    if (S_ISLNK(entry.st_mode))
        return "link to " + fs::read_symlink(path).string();
    if (S_ISREG(entry.st_mode))
        return Contents(QString::fromStdString(path)).toStdString() == text ? "file holding the new trace"
                                                                            : "file holding other bytes";
    if (S_ISCHR(entry.st_mode))
        return "character device " + std::to_string(major(entry.st_rdev)) + ":" + std::to_string(minor(entry.st_rdev));
    if (S_ISFIFO(entry.st_mode))
        return "FIFO";
    if (S_ISSOCK(entry.st_mode))
        return "socket";
    return S_ISDIR(entry.st_mode) ? "folder" : "other";
}

// Every entry of the folder with its kind, by name ("trace.vcd: FIFO"); a long name as
// its length.
std::string OnDisk(const QString& folder, const std::string& text)
{
    std::string listing;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                          QDir::NoDotAndDotDot,
                                                      QDir::Name)) {
        const std::string shown = name.size() > 40 ? std::to_string(name.size()) + "-byte name" : name.toStdString();
        listing += (listing.empty() ? "" : "; ") + shown + ": " + Kind((folder + '/' + name).toStdString(), text);
    }
    return listing;
}

void MakeFifo(const QString& path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
        throw std::runtime_error("cannot make a FIFO");
}

// A socket file that stays once its socket is closed.
void MakeSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        throw std::runtime_error("the socket's path is too long");
    std::copy(name.begin(), name.end(), address.sun_path);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    if (!bound)
        throw std::runtime_error("cannot make a socket");
}

void MakeNode(const QString& path, unsigned minorNumber)
{
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minorNumber)) != 0)
        throw std::runtime_error("cannot make a device node");
}

struct TargetCase {
    const char* name;
    // What is there before the save, in the folder; returns the name saved onto.
    QString (*prepare)(const QString& folder);
    // The reason the save reports; none where it succeeds.
    const char* reason;
    const char* onDisk;
};

const QString Trace = QStringLiteral("/trace.vcd");

// A name of the length given, ending in .vcd.
QString NameOfLength(int length)
{
    return QString(length - 4, QLatin1Char('t')) + QStringLiteral(".vcd");
}

const TargetCase TargetCases[] = {
    {"a regular file",
     [](const QString& folder) {
         WriteFile(folder + Trace, "old", fs::perms(0644));
         return folder + Trace;
     },
     nullptr, "trace.vcd: file holding the new trace"},
    {"a link to a regular file",
     [](const QString& folder) {
         WriteFile(folder + QStringLiteral("/target.vcd"), "old", fs::perms(0644));
         fs::create_symlink("target.vcd", (folder + Trace).toStdString());
         return folder + Trace;
     },
     nullptr, "target.vcd: file holding the new trace; trace.vcd: link to target.vcd"},
    {"a FIFO",
     [](const QString& folder) {
         MakeFifo(folder + Trace);
         return folder + Trace;
     },
     "it names a FIFO, not a regular file", "trace.vcd: FIFO"},
    {"a socket",
     [](const QString& folder) {
         MakeSocket(folder + Trace);
         return folder + Trace;
     },
     "it names a socket, not a regular file", "trace.vcd: socket"},
    {"a folder",
     [](const QString& folder) {
         MakeFolder(folder + Trace);
         return folder + Trace;
     },
     "Is a directory", "trace.vcd: folder"},
    {"a new file with a name of 250 bytes",
     [](const QString& folder) { return folder + '/' + NameOfLength(250); }, nullptr,
     "250-byte name: file holding the new trace"},
    {"a new file with a name of NAME_MAX bytes",
     [](const QString& folder) { return folder + '/' + NameOfLength(NAME_MAX); }, nullptr,
     "255-byte name: file holding the new trace"},
};

// Device nodes are made on a tmpfs of a child process's own (see PrivateTmpfs.h).
const TargetCase DeviceCases[] = {
    {"a device like /dev/null",
     [](const QString& folder) {
         MakeNode(folder + Trace, 3);
         return folder + Trace;
     },
     "it names a character device, not a regular file", "trace.vcd: character device 1:3"},
    {"a link to a device like /dev/full",
     [](const QString& folder) {
         MakeNode(folder + QStringLiteral("/full"), 7);
         fs::create_symlink("full", (folder + Trace).toStdString());
         return folder + Trace;
     },
     "it names a character device, not a regular file", "full: character device 1:7; trace.vcd: link to full"},
};

// The save onto what the case prepares in the folder: its message (empty on success)
// and then what the folder holds.
std::string SaveOnto(const TargetCase& row, const QString& folder)
{
    const std::string text = TraceOfSize(ShortTrace, 'n');
    const QString path = row.prepare(folder);
    const std::string report = SaveReport(path, text);
    const std::string expected = row.reason ? CannotWrite(path, row.reason) : std::string();
    return (report == expected ? "the expected message" : "the message " + report) + "\n" + OnDisk(folder, text);
}

TEST(TraceFileTest, OnlyARegularFileIsReplacedAndAnyNameTheFolderTakesIsSaved)
{
    for (const TargetCase& row : TargetCases) {
        SCOPED_TRACE(row.name);
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        EXPECT_EQ(SaveOnto(row, dir.path()), std::string("the expected message\n") + row.onDisk);
    }
}

TEST(TraceFileTest, ADeviceOrALinkToOneIsLeftAsItWas)
{
    if (!CanMountPrivately())
        GTEST_SKIP() << "needs root: the device nodes are made on a tmpfs in a mount namespace of a child's own";
    for (const TargetCase& row : DeviceCases) {
        SCOPED_TRACE(row.name);
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string outcome = RunOnPrivateTmpfs(dir.path().toStdString(), [&] { return SaveOnto(row, dir.path()); });
        EXPECT_EQ(outcome, std::string("the expected message\n") + row.onDisk);
    }
}

// The save's new file in a folder of its own, and a signal while it is there: the file
// goes first, then the signal ends the program as before (or is ignored as before).
TEST(TraceFileTest, TheNewFileIsRemovedWhenASignalEndsTheSave)
{
    const struct {
        int signal;
        bool ignored;
    } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGHUP, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.ignored ? ", ignored" : ""));
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string name = ".velmora-abcdef";
        const pid_t child = ::fork();
        if (child == 0) {
            if (c.ignored)
                std::signal(c.signal, SIG_IGN);
            const int folder = ::open(dir.path().toLocal8Bit().constData(), O_PATH | O_DIRECTORY);
            ::close(::openat(folder, name.c_str(), O_WRONLY | O_CREAT, 0600));
            const RemovedOnSignal removed(folder, name.c_str());
            ::raise(c.signal);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, c.ignored ? 0 : c.signal);
        EXPECT_EQ(Entries(dir), c.ignored ? QStringList{QString::fromStdString(name)} : QStringList{});
    }
}
} // namespace
