// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The file system calls of an `strace -y` trace and what a pass of the program may
// do with files.

// One file system call of the trace: the paths it asks for, made absolute (not with
// symbolic links resolved: a font folder may link elsewhere), and whether it may
// change a file.
struct FileAccess {
    QString call;
    QStringList paths;
    bool writes;    // a call that changes the file system, or an open that may write
    bool readWrite; // an open whose only writing flag is O_RDWR
    bool succeeded;
    QString line;
};

// The calls to trace: every open and every call that changes the file system.
QString TracedFileCalls();

// Parses one line of the trace, such as
//   openat(AT_FDCWD</tmp/w>, "text.txt", O_RDONLY|O_CLOEXEC) = 4</tmp/w/text.txt>
// Relative paths are taken from the working directory. Empty for other lines.
std::optional<FileAccess> ParseTraceLine(const QString& line, const QString& workDir);

bool Under(const QString& path, const QString& folder);
// /dev/parportN, N being digits only.
bool IsPortDevice(const QString& path);

// A pass may read its libraries, the fonts and settings of Qt and fontconfig, the time
// zone, what the C and sanitizer runtimes read of their own process, text.txt in its
// working directory and the kernel's list of ports; open a port device for reading and
// writing; and leave Qt and fontconfig to write under the runtime folder and the
// user's cache. An open that failed reads nothing.
class AccessRules {
public:
    AccessRules(QString workDir, QString home, QString runtime);
    bool allows(const FileAccess& access) const;

private:
    bool mayWrite(const QString& path) const;
    bool mayRead(const QString& path) const;

    QString workDir;
    QString home;
    QString runtime;
};
