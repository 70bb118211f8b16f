// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TempWorkDir.h"

#include <QDir>
#include <QFile>

#include <stdexcept>
#include <sys/stat.h>

// Gives a test a throwaway folder as its working directory, so that relative paths in the code it
// runs resolve there. The working directory belongs to the whole process, so nested objects must
// end in the reverse order of their making for each to restore the right one. The helpers that
// fill the folder throw when the system refuses.
TempWorkDir::TempWorkDir() : previous(QDir::currentPath())
{
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        throw std::runtime_error("cannot make a temporary working directory");
}

TempWorkDir::~TempWorkDir()
{
    // Runs before the member dir is destroyed, so the process has left the folder when
    // QTemporaryDir removes it.
    QDir::setCurrent(previous);
}

void TempWorkDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + name.toStdString());
}

void TempWorkDir::makeDirectory(const QString& name) const
{
    if (!QDir(dir.path()).mkdir(name))
        throw std::runtime_error("cannot make the directory " + name.toStdString());
}

void TempWorkDir::makeSymlink(const QString& name, const QString& target) const
{
    // The target is stored as given, so a relative one resolves from the folder that holds the
    // link.
    if (!QFile::link(target, dir.filePath(name)))
        throw std::runtime_error("cannot make the link " + name.toStdString());
}

void TempWorkDir::makeFifo(const QString& name) const
{
    if (::mkfifo(QFile::encodeName(dir.filePath(name)).constData(), 0600) != 0)
        throw std::runtime_error("cannot make the FIFO " + name.toStdString());
}

QByteArray ShippedStepFile()
{
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/data/text.txt"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the shipped text.txt");
    return file.readAll();
}

void SetPermissions(const QString& path, QFileDevice::Permissions permissions)
{
    if (!QFile::setPermissions(path, permissions))
        throw std::runtime_error("cannot set the permissions of " + path.toStdString());
}
