// A whole pass of the program under strace: it writes no file of its own and opens
// nothing but its libraries and resources, text.txt and the port devices. What Qt
// and fontconfig keep under the runtime folder and the user's cache is theirs.
#include "TempWorkDir.h"
#include "WindowFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {
// One file system call of the trace: the paths it asks for, made absolute (not with
// symbolic links resolved: a font folder may link elsewhere), and whether it may
// change a file.
struct FileAccess {
    QString call;
    QStringList paths;
    bool writes;
    bool succeeded;
    QString line;
};

// Calls that change the file system whatever their flags.
const QStringList ChangingCalls{"creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink",
                                "unlinkat", "rmdir", "truncate", "link", "linkat", "symlink", "symlinkat",
                                "mknod", "mknodat", "chmod", "fchmodat", "chown", "fchownat", "utimensat"};
const QStringList OpeningCalls{"open", "openat", "openat2"};

QString TracedCalls()
{
    return (OpeningCalls + ChangingCalls).join(QLatin1Char(','));
}

// Turns a path of the trace into an absolute one: relative paths are relative to
// the directory descriptor shown before them ("5</usr/share/fonts>") or to the
// working directory.
QString Absolute(const QString& path, const QString& directory, const QString& workDir)
{
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath((directory.isEmpty() ? workDir : directory) + QLatin1Char('/') + path);
}

// Parses one line of `strace -y` output, such as
//   openat(AT_FDCWD</tmp/w>, "text.txt", O_RDONLY|O_CLOEXEC) = 4</tmp/w/text.txt>
std::optional<FileAccess> ParseLine(const QString& line, const QString& workDir)
{
    static const QRegularExpression shape(QStringLiteral(R"(^(\w+)\((.*)\)\s+=\s+(-?\d+))"));
    static const QRegularExpression pathArgument(QStringLiteral(R"re((?:(?:(?:\d+|AT_FDCWD)<([^>]*)>|AT_FDCWD),\s*)?"((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression writeFlags(QStringLiteral(R"(\bO_(WRONLY|RDWR|CREAT|TRUNC|TMPFILE)\b)"));
    const QRegularExpressionMatch call = shape.match(line);
    if (!call.hasMatch())
        return std::nullopt;
    FileAccess access{call.captured(1), {}, false, call.captured(3).toLongLong() >= 0, line};
    const bool opens = OpeningCalls.contains(access.call);
    if (!opens && !ChangingCalls.contains(access.call))
        return std::nullopt;
    const QString arguments = call.captured(2);
    for (auto match = pathArgument.globalMatch(arguments); match.hasNext();) {
        const QRegularExpressionMatch path = match.next();
        access.paths.append(Absolute(path.captured(2), path.captured(1), workDir));
    }
    access.writes = !opens || writeFlags.match(arguments).hasMatch();
    return access;
}

bool Under(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Where the program may read: its libraries, the fonts and settings of Qt and
// fontconfig, the time zone, what the C and sanitizer runtimes read of their own
// process, text.txt and the port devices with the kernel's list of ports.
bool MayRead(const QString& path, const QString& workDir)
{
    static const QStringList folders{"/lib", "/lib64", "/usr/lib", "/usr/lib64", "/usr/local/lib",
                                     "/etc/fonts", "/usr/share/fonts", "/usr/local/share/fonts",
                                     "/usr/share/fontconfig", "/var/cache/fontconfig", "/usr/share/qt6",
                                     "/usr/share/X11", "/usr/share/locale", "/usr/share/zoneinfo", "/sys/devices/system/cpu",
                                     "/proc/self", "/proc/thread-self", "/proc/sys/dev/parport"};
    static const QStringList files{"/etc/ld.so.cache", "/etc/ld.so.preload", "/etc/localtime"};
    static const QRegularExpression ownProcess(QStringLiteral(R"(^/proc/\d+(/|$))"));
    static const QRegularExpression portDevice(QStringLiteral(R"(^/dev/parport\d+$)"));
    return files.contains(path) || path == workDir + QStringLiteral("/text.txt") ||
           std::any_of(folders.begin(), folders.end(), [&path](const QString& folder) { return Under(path, folder); }) ||
           ownProcess.match(path).hasMatch() || portDevice.match(path).hasMatch();
}

struct TracedPass {
    int exitCode = -1;
    QString output;
    std::vector<FileAccess> accesses;
};

class StraceTest : public ::testing::Test {
protected:
    StraceTest()
    {
        root = QDir(workDir.path()).canonicalPath();
        home = root + QStringLiteral("/home");
        runtime = root + QStringLiteral("/runtime");
        if (!QDir().mkpath(home) || !QDir().mkpath(runtime) ||
            !QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            throw std::runtime_error("cannot make the home and runtime folders");
        workDir.write(QStringLiteral("text.txt"), FullPassStepFile());
    }

    // What Qt and fontconfig may write: the runtime folder and the user's cache.
    bool MayWrite(const QString& path) const
    {
        return Under(path, runtime) || Under(path, home + QStringLiteral("/.cache"));
    }

    // Runs the whole pass under strace, every thread into its own trace file.
    TracedPass Trace(const QStringList& passArguments) const
    {
        const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            throw std::runtime_error("strace is not installed");
        const QString traceFolder = root + QStringLiteral("/trace");
        if (!QDir().mkpath(traceFolder))
            throw std::runtime_error("cannot make the trace folder");

        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The leak check stops the process's threads with ptrace, which strace holds.
        const QString sanitizer = qEnvironmentVariable("ASAN_OPTIONS");
        environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":detect_leaks=0"));
        for (const char* name : {"LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (qEnvironmentVariableIsSet(name))
                environment.insert(QString::fromLatin1(name), qEnvironmentVariable(name));

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(root);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(strace, QStringList{"-ff", "-qq", "-y", "-o", traceFolder + QStringLiteral("/pass"), "-e", "trace=" + TracedCalls(),
                                          QStringLiteral(WHOLE_PASS_PATH)} +
                                  passArguments);
        TracedPass pass;
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
        }
        pass.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        pass.output = QString::fromLocal8Bit(process.readAll());
        const QDir traces(traceFolder);
        for (const QString& name : traces.entryList(QDir::Files)) {
            QFile file(traces.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read the trace");
            for (const QByteArray& line : file.readAll().split('\n'))
                if (auto access = ParseLine(QString::fromLocal8Bit(line), root))
                    pass.accesses.push_back(*access);
        }
        return pass;
    }

    // The accesses that the program may not make: a write outside the runtime folder
    // and the cache, or an opened file outside what it may read.
    QStringList Forbidden(const TracedPass& pass) const
    {
        QStringList forbidden;
        for (const FileAccess& access : pass.accesses) {
            const bool allowed = std::all_of(access.paths.begin(), access.paths.end(), [&](const QString& path) {
                return MayWrite(path) || (!access.writes && (!access.succeeded || MayRead(path, root)));
            });
            if (!allowed)
                forbidden.append(access.line);
        }
        return forbidden;
    }

    bool ReadTheStepFile(const TracedPass& pass) const
    {
        const QString stepFile = root + QStringLiteral("/text.txt");
        return std::any_of(pass.accesses.begin(), pass.accesses.end(), [&](const FileAccess& access) {
            return access.succeeded && !access.writes && access.paths.contains(stepFile);
        });
    }

    TempWorkDir workDir;
    QString root; // the working directory of the pass, symbolic links resolved
    QString home;
    QString runtime;
};

TEST_F(StraceTest, AWholePassWritesNothingAndOpensOnlyWhatItNeeds)
{
    const TracedPass pass = Trace({});
    ASSERT_EQ(pass.exitCode, 0) << pass.output.toStdString();
    EXPECT_TRUE(ReadTheStepFile(pass)) << "the trace does not show text.txt read";
    const QStringList forbidden = Forbidden(pass);
    EXPECT_TRUE(forbidden.isEmpty()) << forbidden.join(QLatin1Char('\n')).toStdString();
}

// The watch itself: a pass that also writes a file is caught.
TEST_F(StraceTest, AFileWrittenDuringThePassIsCaught)
{
    const QString written = root + QStringLiteral("/pass.log");
    const TracedPass pass = Trace({QStringLiteral("--also-write"), written});
    ASSERT_EQ(pass.exitCode, 0) << pass.output.toStdString();
    const QStringList forbidden = Forbidden(pass);
    ASSERT_EQ(forbidden.size(), 1) << forbidden.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(forbidden[0].contains(QStringLiteral("\"") + written + QStringLiteral("\""))) << forbidden[0].toStdString();
    EXPECT_TRUE(forbidden[0].contains(QStringLiteral("O_WRONLY"))) << forbidden[0].toStdString();
}
} // namespace
