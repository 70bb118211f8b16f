// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/FileAccessTrace.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {
// Calls that change the file system whatever their flags.
const QStringList ChangingCalls{"creat", "mkdir", "mkdirat", "rename", "renameat", "renameat2", "unlink",
                                "unlinkat", "rmdir", "truncate", "link", "linkat", "symlink", "symlinkat",
                                "mknod", "mknodat", "chmod", "fchmodat", "chown", "fchownat", "utimensat"};
const QStringList OpeningCalls{"open", "openat", "openat2"};

// Relative paths are relative to the directory descriptor shown before them
// ("5</usr/share/fonts>") or to the working directory.
QString Absolute(const QString& path, const QString& directory, const QString& workDir)
{
    // An absolute path makes the system ignore the directory descriptor, so it is ignored here
    // too. cleanPath folds dots as text: "/lib/../etc/x" becomes "/etc/x" and so does not pass as
    // something under /lib.
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    return QDir::cleanPath((directory.isEmpty() ? workDir : directory) + QLatin1Char('/') + path);
}

// The flags of an open that let it write or create, read after the last path so that
// a path holding such a word does not count.
QStringList WritingFlags(const QString& arguments)
{
    static const QRegularExpression writeFlag(QStringLiteral(R"(\bO_(WRONLY|RDWR|CREAT|TRUNC|TMPFILE)\b)"));
    QStringList flags;
    // Without a quote lastIndexOf gives -1, so the search starts at 0 and covers all of the
    // arguments.
    for (auto match = writeFlag.globalMatch(arguments.mid(arguments.lastIndexOf(QLatin1Char('"')) + 1));
         match.hasNext();)
        flags.append(match.next().captured(1));
    return flags;
}
} // namespace

QString TracedFileCalls()
{
    // The comma-separated form that strace takes after "trace=".
    return (OpeningCalls + ChangingCalls).join(QLatin1Char(','));
}

std::optional<FileAccess> ParseTraceLine(const QString& line, const QString& workDir)
{
    // Captures the call's name, its arguments and its numeric result. Lines without such a result
    // do not match, such as signals, exit notes, or a call cut off before it returned.
    static const QRegularExpression shape(QStringLiteral(R"(^(\w+)\((.*)\)\s+=\s+(-?\d+))"));
    // Every quoted string counts as a path, and a descriptor right before it gives its directory.
    // renameat(AT_FDCWD</a>, "x", 5</b>, "y") thus yields /a/x and /b/y. A bare AT_FDCWD, or no
    // descriptor, leaves the first capture empty, and Absolute falls back on the working
    // directory. Escaped quotes do not end a path, and escapes stay as strace printed them.
    static const QRegularExpression pathArgument(QStringLiteral(R"re((?:(?:(?:\d+|AT_FDCWD)<([^>]*)>|AT_FDCWD),\s*)?"((?:[^"\\]|\\.)*)")re"));
    const QRegularExpressionMatch call = shape.match(line);
    if (!call.hasMatch())
        return std::nullopt;
    // A result of 0 or more is success; strace shows a failed call as -1 and the error's name.
    FileAccess access{call.captured(1), {}, false, false, call.captured(3).toLongLong() >= 0, line};
    const bool opens = OpeningCalls.contains(access.call);
    if (!opens && !ChangingCalls.contains(access.call))
        return std::nullopt;
    const QString arguments = call.captured(2);
    for (auto match = pathArgument.globalMatch(arguments); match.hasNext();) {
        const QRegularExpressionMatch path = match.next();
        access.paths.append(Absolute(path.captured(2), path.captured(1), workDir));
    }
    const QStringList flags = opens ? WritingFlags(arguments) : QStringList();
    access.writes = !opens || !flags.isEmpty();
    // The list must be exactly RDWR: O_RDWR|O_CREAT gives RDWR and CREAT, which counts as writing
    // but not as readWrite, so it gets no leave to open a port device.
    access.readWrite = opens && flags == QStringList{QStringLiteral("RDWR")};
    return access;
}

bool Under(const QString& path, const QString& folder)
{
    // The slash keeps "/usr/lib" from covering "/usr/lib64/x", which merely starts with the same
    // letters.
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

bool IsPortDevice(const QString& path)
{
    static const QRegularExpression portDevice(QStringLiteral(R"(^/dev/parport\d+$)"));
    return portDevice.match(path).hasMatch();
}

AccessRules::AccessRules(QString workDir, QString home, QString runtime)
    : workDir(std::move(workDir)), home(std::move(home)), runtime(std::move(runtime))
{
}

bool AccessRules::allows(const FileAccess& access) const
{
    // Each path needs its own ground, so a rename from a permitted folder to another place is
    // refused. Failure excuses only opens without a writing flag: an attempt to write elsewhere is
    // refused even when the system turned it down.
    return std::all_of(access.paths.begin(), access.paths.end(), [&](const QString& path) {
        return mayWrite(path) || (access.readWrite && IsPortDevice(path)) ||
               (!access.writes && (!access.succeeded || mayRead(path)));
    });
}

bool AccessRules::mayWrite(const QString& path) const
{
    return Under(path, runtime) || Under(path, home + QStringLiteral("/.cache"));
}

bool AccessRules::mayRead(const QString& path) const
{
    // Matched by spelling, as the trace's paths do not have their links resolved; hence /lib
    // stands beside /usr/lib even where one links to the other.
    static const QStringList folders{"/lib", "/lib64", "/usr/lib", "/usr/lib64", "/usr/local/lib",
                                     "/etc/fonts", "/usr/share/fonts", "/usr/local/share/fonts",
                                     "/usr/share/fontconfig", "/var/cache/fontconfig", "/usr/share/qt6",
                                     "/usr/share/X11", "/usr/share/locale", "/usr/share/zoneinfo", "/sys/devices/system/cpu",
                                     "/proc/self", "/proc/thread-self", "/proc/sys/dev/parport"};
    static const QStringList files{"/etc/ld.so.cache", "/etc/ld.so.preload", "/etc/localtime"};
    // Matches a numbered process folder and what is below it, such as /proc/1234/maps, but not
    // /proc/sys or /proc/12a.
    static const QRegularExpression ownProcess(QStringLiteral(R"(^/proc/\d+(/|$))"));
    return files.contains(path) || path == workDir + QStringLiteral("/text.txt") ||
           std::any_of(folders.begin(), folders.end(), [&path](const QString& folder) { return Under(path, folder); }) ||
           ownProcess.match(path).hasMatch();
}
